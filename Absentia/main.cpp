// Absentia: sample sizes and analyses for surveys that show a population is
// free from a disease when the test is imperfect.

#include <iostream>
#include <string>
#include <vector>

#include "AbsentiaWindows.h"
#include "ProgramArguments.h"
#include "TAbsentiaApplication.h"
#include "TAbsentiaMainForm.h"
#include "TScenarioDocument.h"

int main(int argc, char** argv) {
    switch (ReadProgramRequest(argc, argv)) {
        case ProgramRequest::PrintVersion:
            std::cout << "absentia " << ABSENTIA_VERSION << '\n';
            return 0;
        case ProgramRequest::PrintHelp:
            std::cout << ProgramHelpText();
            return 0;
        case ProgramRequest::Start:
            break;
    }
    TAbsentiaApplication application(argc, argv);
    CreateAbsentiaWindows();
    // The main window is the one whose closing ends the program; the results
    // windows only hide when closed.
    AbsentiaMainForm->show();
    // A file refused is reported over the main window, which keeps its defaults.
    std::vector<std::string> arguments;
    for (const QString& argument : application.arguments().mid(1)) arguments.push_back(argument.toStdString());
    const std::string file = ScenarioFileArgument(arguments);
    if (!file.empty()) AbsentiaMainForm->Document->OpenFile(QString::fromStdString(file));
    const int exitCode = application.exec();
    DestroyAbsentiaWindows();
    return exitCode;
}
