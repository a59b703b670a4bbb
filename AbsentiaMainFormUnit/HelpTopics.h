#pragma once
// The topics of the program's help: each has a keyword, a title, an HTML page
// built into the program, and for some a help-context number that the controls
// of the main window carry.

#include <QString>
#include <QList>

namespace HelpTopics {

// Name of the property that holds a control's help-context number.
inline constexpr const char* HelpContextProperty = "HelpContext";

struct Topic {
    QString Keyword;   // e.g. "idh_input"
    QString Title;     // shown in the contents list
    int HelpContext;   // 0 when no control refers to the topic by number
    QString Page;      // resource path of the HTML page
};

// All topics, in the order of the contents list.
const QList<Topic>& All();

// The keyword of the topic with this help-context number; empty when none.
QString KeywordOfContext(int helpContext);

// The topic with this keyword, or nullptr.
const Topic* Find(const QString& keyword);

}  // namespace HelpTopics
