/*
 * Shows the program's built-in help pages in a separate top-level window. The constructor fills a
 * contents list from HelpTopics::All(), one row per topic with its keyword in Qt::UserRole, and
 * joins it both ways to a QTextBrowser. Choosing a row loads that topic's page. Any change of
 * page, whether by row, by ShowTopic or by a followed link, calls SelectTopicOfPage, which moves
 * the current row to match with the list's signals blocked. Rows and topics share indices, so the
 * list must keep the order of HelpTopics::All().
 */
#include "THelpWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QUrl>

#include "HelpTopics.h"

// The pages live in a static library: its resources are registered by hand.
static void RegisterHelpPages() { Q_INIT_RESOURCE(AbsentiaHelp); }

namespace {

// Puts the qrc scheme in front of the topic's Page. Loading and both comparisons build their URLs
// here, so they match only while all of them use this function.
QUrl PageUrl(const HelpTopics::Topic& topic) {
    return QUrl("qrc" + topic.Page);
}

}  // namespace

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    RegisterHelpPages();
    setObjectName("HelpWindow");
    setWindowTitle("Absentia Help");
    // The help window does not keep the application running once the other windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(800, 540);

    ContentsList = new QListWidget(this);
    ContentsList->setObjectName("ContentsList");
    for (const HelpTopics::Topic& topic : HelpTopics::All()) {
        auto* item = new QListWidgetItem(topic.Title, ContentsList);
        item->setData(Qt::UserRole, topic.Keyword);
    }
    ContentsList->setFixedWidth(270);

    TopicBrowser = new QTextBrowser(this);
    TopicBrowser->setObjectName("TopicBrowser");
    TopicBrowser->setOpenLinks(true);

    AboutButton = new QPushButton("About Absentia…", this);
    AboutButton->setObjectName("AboutButton");
    connect(AboutButton, &QPushButton::clicked, this, &THelpWindow::ShowAbout);

    auto* contents = new QVBoxLayout;
    contents->addWidget(ContentsList, 1);
    contents->addWidget(AboutButton);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(contents);
    layout->addWidget(TopicBrowser, 1);

    connect(ContentsList, &QListWidget::currentRowChanged, this, [this](int row) {
        // A negative row means there is no current row, so no page is loaded.
        if (row < 0) return;
        TopicBrowser->setSource(PageUrl(HelpTopics::All().at(row)));
    });
    connect(TopicBrowser, &QTextBrowser::sourceChanged, this, &THelpWindow::SelectTopicOfPage);
}

bool THelpWindow::ShowTopic(const QString& keyword) {
    const HelpTopics::Topic* topic = HelpTopics::Find(keyword);
    if (topic == nullptr) return false;
    TopicBrowser->setSource(PageUrl(*topic));
    show();
    raise();
    activateWindow();
    return true;
}

void THelpWindow::ShowAbout() {
    QMessageBox box(QMessageBox::NoIcon, "About Absentia",
                    QString("<h3>Absentia</h3><p>Version %1</p>"
                            "<p>Sample sizes and analyses of surveys that show a population of "
                            "animals is free from a disease when the diagnostic test is "
                            "imperfect.</p><p>The same calculations run on the command line "
                            "with <tt>absentia-cli</tt>.</p><p>Built with Qt %2.</p>")
                        .arg(QApplication::applicationVersion(), QT_VERSION_STR),
                    QMessageBox::Ok, this);
    box.setObjectName("AboutBox");
    box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    box.exec();
}

// Compares the browser's source with each topic's URL in turn. It returns an empty string for a
// page that belongs to no topic.
QString THelpWindow::CurrentKeyword() const {
    const QString page = TopicBrowser->source().toString();
    for (const HelpTopics::Topic& topic : HelpTopics::All())
        if (PageUrl(topic).toString() == page) return topic.Keyword;
    return {};
}

void THelpWindow::SelectTopicOfPage(const QUrl& page) {
    const QList<HelpTopics::Topic>& topics = HelpTopics::All();
    for (qsizetype row = 0; row < topics.size(); ++row) {
        if (PageUrl(topics[row]) == page) {
            // Blocked so that setting the row does not run the row-changed handler and load the
            // same page again.
            const QSignalBlocker quiet(ContentsList);
            ContentsList->setCurrentRow(int(row));
            return;
        }
    }
}
