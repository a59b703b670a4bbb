#pragma once
// The help window: a contents list of the topics beside a browser that shows
// the chosen topic, and under the list the About button, which shows the
// program's version. The pages are built into the program.

#include <QWidget>

class QListWidget;
class QPushButton;
class QTextBrowser;

class THelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit THelpWindow(QWidget* parent = nullptr);

    // Shows the topic and brings the window to the front; false for an unknown keyword.
    bool ShowTopic(const QString& keyword);
    // The keyword of the topic on show.
    QString CurrentKeyword() const;

    QListWidget* ContentsList;
    QTextBrowser* TopicBrowser;
    QPushButton* AboutButton;

    // The About box: the program's name, version and purpose.
    void ShowAbout();

private:
    void SelectTopicOfPage(const QUrl& page);
};
