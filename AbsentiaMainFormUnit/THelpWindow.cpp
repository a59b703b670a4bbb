#include "THelpWindow.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QUrl>

#include "HelpTopics.h"

// The pages live in a static library: its resources are registered by hand.
static void RegisterHelpPages() { Q_INIT_RESOURCE(AbsentiaHelp); }

namespace {

QUrl PageUrl(const HelpTopics::Topic& topic) {
    return QUrl("qrc" + topic.Page);
}

}  // namespace

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    RegisterHelpPages();
    setObjectName("HelpWindow");
    setWindowTitle("Absentia Help");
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

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(ContentsList);
    layout->addWidget(TopicBrowser, 1);

    connect(ContentsList, &QListWidget::currentRowChanged, this, [this](int row) {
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
            const QSignalBlocker quiet(ContentsList);
            ContentsList->setCurrentRow(int(row));
            return;
        }
    }
}
