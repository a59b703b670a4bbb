// The application object and the start-up: the three windows created hidden,
// the default error box for an exception that escapes an event handler, and
// what the program's command line asks for.

#include <QTest>

#include <stdexcept>

#include "AbsentiaWindows.h"
#include "GuiTestMain.h"
#include "GuiTestSupport.h"
#include "ProgramArguments.h"
#include "TAbsentiaMainForm.h"
#include "TAnalysisResultsForm.h"
#include "TSSResultsForm.h"

using namespace GuiTest;

// Registers ProgramRequest with Qt's type system, which QTest::addColumn<ProgramRequest> and
// QFETCH in programRequest need to carry it as a data column.
Q_DECLARE_METATYPE(ProgramRequest)

namespace {

// A control whose handler fails on the first event of a kind, as a handler
// with a fault would; later events are handled.
class FailingControl : public QWidget {
public:
    // A user event type one past QEvent::User, so no event Qt sends itself reaches the throwing
    // branch; static inline lets the test post it by name.
    static inline const QEvent::Type Poke = QEvent::Type(QEvent::User + 1);
    // Counts only the Poke events handled without throwing, so after one failed and one good poke
    // it is 1.
    int Handled = 0;
    bool Fail = true;

protected:
    // Every event that is not a Poke goes to QWidget::event unchanged. Fail is cleared before the
    // throw because nothing after the throw runs; a second Poke therefore reaches ++Handled.
    bool event(QEvent* event) override {
        if (event->type() != Poke) return QWidget::event(event);
        if (Fail) {
            Fail = false;
            throw std::runtime_error("Floating point division by zero");
        }
        ++Handled;
        return true;
    }
};

}  // namespace

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    // The three windows live in globals that CreateAbsentiaWindows fills and
    // DestroyAbsentiaWindows sets back to null, so the test leaves no window behind for the next
    // one.
    void windowsAreCreatedHidden() {
        CreateAbsentiaWindows();
        QVERIFY(AbsentiaMainForm && AnalysisResultsForm && SSResultsForm);
        QVERIFY(!AbsentiaMainForm->isVisible());
        QVERIFY(!AnalysisResultsForm->isVisible());
        QVERIFY(!SSResultsForm->isVisible());
        // Only the main window's closing ends the program.
        QVERIFY(AbsentiaMainForm->testAttribute(Qt::WA_QuitOnClose));
        QVERIFY(!AnalysisResultsForm->testAttribute(Qt::WA_QuitOnClose));
        QVERIFY(!SSResultsForm->testAttribute(Qt::WA_QuitOnClose));
        // The name carries a fixed version text, while applicationVersion must equal the build's
        // ABSENTIA_VERSION.
        QCOMPARE(QApplication::applicationName(), "Absentia v.2.0");
        QCOMPARE(QApplication::applicationVersion(), ABSENTIA_VERSION);
        DestroyAbsentiaWindows();
        QVERIFY(!AbsentiaMainForm && !AnalysisResultsForm && !SSResultsForm);
    }

    void defaultErrorText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // DefaultErrorText adds a full stop unless the text already ends in one; only a full stop
        // counts, so "Overflow!" becomes "Overflow!.".
        QTest::newRow("without a full stop") << "Invalid floating point operation"
                                             << "Invalid floating point operation.";
        QTest::newRow("with a full stop") << "Out of memory." << "Out of memory.";
        QTest::newRow("ending in another mark") << "Overflow!" << "Overflow!.";
    }
    void defaultErrorText() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(TAbsentiaApplication::DefaultErrorText(message), shown);
    }

    // The posted Poke runs only once the event loop turns, which QTRY_COMPARE does while it waits.
    // The exception thrown from event() must end in exactly one critical box with an Ok button and
    // the application's caption, and the text gains a full stop.
    void escapedExceptionIsShownAndTheProgramGoesOn() {
        MessageAnswerer messages;
        FailingControl control;
        QCoreApplication::postEvent(&control, new QEvent(FailingControl::Poke));
        QTRY_COMPARE(messages.Seen().size(), 1);
        const SeenMessage& box = messages.Seen().first();
        QCOMPARE(box.Caption, "Absentia v.2.0");
        QCOMPARE(box.Text, "Floating point division by zero.");
        QCOMPARE(box.Icon, QMessageBox::Critical);
        QCOMPARE(box.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

        // A second Poke is handled and raises no second box, so the program went on after the
        // escaped exception.
        QCoreApplication::postEvent(&control, new QEvent(FailingControl::Poke));
        QTRY_COMPARE(control.Handled, 1);
        QCOMPARE(messages.Seen().size(), 1);
    }

    void programRequest_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<ProgramRequest>("request");
        // A file name or a Qt option alone starts the program. The first --version, --help or -h
        // decides the request wherever it stands, and after "--" an argument that looks like an
        // option is a file name.
        QTest::newRow("nothing") << QStringList{} << ProgramRequest::Start;
        QTest::newRow("a scenario file") << QStringList{"plan.absentia"} << ProgramRequest::Start;
        QTest::newRow("a Qt option") << QStringList{"-style", "fusion"} << ProgramRequest::Start;
        QTest::newRow("--version") << QStringList{"--version"} << ProgramRequest::PrintVersion;
        QTest::newRow("--help") << QStringList{"--help"} << ProgramRequest::PrintHelp;
        QTest::newRow("-h") << QStringList{"-h"} << ProgramRequest::PrintHelp;
        QTest::newRow("after a file") << QStringList{"plan.absentia", "--version"}
                                      << ProgramRequest::PrintVersion;
        QTest::newRow("the first of two") << QStringList{"--help", "--version"} << ProgramRequest::PrintHelp;
        QTest::newRow("a file named --help after --") << QStringList{"--", "--help"}
                                                      << ProgramRequest::Start;
    }
    void programRequest() {
        QFETCH(QStringList, arguments);
        QFETCH(ProgramRequest, request);
        // The program name comes first as argv[0]. argv is filled only after texts has stopped
        // growing, so every constData pointer it takes stays valid during the call.
        std::vector<QByteArray> texts{"absentia"};
        for (const QString& argument : arguments) texts.push_back(argument.toUtf8());
        std::vector<const char*> argv;
        for (const QByteArray& text : texts) argv.push_back(text.constData());
        QCOMPARE(ReadProgramRequest(int(argv.size()), argv.data()), request);
    }

    // The arguments as Qt leaves them, its own options taken out.
    void scenarioFileArgument_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        // The first argument that is not an option is the file; after "--" even a name with a
        // leading dash is one, and "--" with nothing after it gives an empty name.
        QTest::newRow("nothing") << QStringList{} << "";
        QTest::newRow("a file") << QStringList{"plan.absentia"} << "plan.absentia";
        QTest::newRow("the first of two") << QStringList{"a.absentia", "b.absentia"} << "a.absentia";
        QTest::newRow("after an option") << QStringList{"-x", "plan.absentia"} << "plan.absentia";
        QTest::newRow("a file named like an option after --") << QStringList{"--", "-plan.absentia"}
                                                               << "-plan.absentia";
        QTest::newRow("-- last") << QStringList{"--"} << "";
    }
    void scenarioFileArgument() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        std::vector<std::string> texts;
        // ScenarioFileArgument takes standard strings, so each QString is converted before the
        // call and the result is converted back to compare.
        for (const QString& argument : arguments) texts.push_back(argument.toStdString());
        QCOMPARE(QString::fromStdString(ScenarioFileArgument(texts)), file);
    }
};

ABSENTIA_GUI_TEST_MAIN(ApplicationTest)
#include "ApplicationTest.moc"
