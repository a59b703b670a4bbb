/*
 * Converts a CLI11 App tree into the plain outline structs. OutlineOf(App) takes the program's own
 * options, then each named subcommand through CommandOf. Nameless subcommands are CLI11 option
 * groups, so they are folded under their command instead of being listed as commands. Each option
 * passes through OutlineOf(Option), which works out its names, value kind, choices and whether it
 * names a file from what CLI11 reports for --help. OptionNames later reads this outline back to
 * get the names that completion offers.
 */
#include "CommandOutline.h"

namespace CliDocs {

namespace {

// Empty parts are kept and at least one part is always returned: "a,,b" gives {"a", "", "b"} and
// "" gives {""}.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    for (const char c : text) {
        if (c == separator) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

OptionOutline OutlineOf(const CLI::Option& option) {
    OptionOutline outline;
    // With all_options set, get_name returns every name joined by commas, such as "-h,--help",
    // which Split separates.
    outline.Names = Split(option.get_name(false, true), ',');
    outline.Description = option.get_description();
    outline.Default = option.get_default_str();
    outline.Required = option.get_required();
    // An option with neither long nor short names is positional.
    outline.Positional = option.get_lnames().empty() && option.get_snames().empty();
    // A flag leaves Value, Choices and FileName empty or false, which is how Usage and
    // WriteCommandArms recognise a flag.
    if (option.get_type_size_max() == 0) return outline;  // a flag takes no value
    // A positional argument counts as a file when its name is FILE, a named option when its type
    // name is FILE.
    outline.FileName = outline.Positional ? option.get_name() == "FILE" : option.get_type_name() == "FILE";
    // A list of accepted values follows the type as ":{a,b,c}", as in --help.
    const std::string type = option.get_type_name();
    const std::size_t list = type.find(":{");
    outline.Value = type.substr(0, list);
    // Example: with "TEXT:{exact,binomial}" (21 characters), list is 4, so Value is "TEXT" and the
    // substring from 6 of length 21 − 4 − 3 = 14 is "exact,binomial". Without ":{", list is npos
    // and Value is the whole type.
    if (list != std::string::npos && type.back() == '}')
        outline.Choices = Split(type.substr(list + 2, type.size() - list - 3), ',');
    return outline;
}

std::vector<OptionOutline> OptionsOf(const CLI::App& command) {
    std::vector<OptionOutline> options;
    for (const CLI::Option* option : command.get_options()) options.push_back(OutlineOf(*option));
    return options;
}

// An option group carries a copy of its command's help flag, which --help
// does not list under the group.
std::vector<OptionOutline> GroupOptionsOf(const CLI::App& group) {
    std::vector<OptionOutline> options;
    for (const CLI::Option* option : group.get_options())
        if (option != group.get_help_ptr()) options.push_back(OutlineOf(*option));
    return options;
}

// Option groups are nameless subcommands of the command.
bool IsOptionGroup(const CLI::App* app) { return app->get_name().empty(); }

CommandOutline CommandOf(const CLI::App& command) {
    // Groups start empty and are filled from the nameless subcommands below.
    CommandOutline outline{command.get_name(), command.get_description(), OptionsOf(command), {}};
    // The group's heading comes from get_group, and its limits from the required option counts
    // that the man page turns into a sentence.
    for (const CLI::App* group : command.get_subcommands(IsOptionGroup))
        outline.Groups.push_back({group->get_group(), group->get_description(),
                                  group->get_require_option_min(), group->get_require_option_max(),
                                  GroupOptionsOf(*group)});
    return outline;
}

}  // namespace

ProgramOutline OutlineOf(const CLI::App& program) {
    ProgramOutline outline{program.get_name(), program.get_description(), OptionsOf(program), {}};
    // Option groups are filtered out here and reappear under their own command through CommandOf.
    for (const CLI::App* command :
         program.get_subcommands([](const CLI::App* app) { return !IsOptionGroup(app); }))
        outline.Commands.push_back(CommandOf(*command));
    return outline;
}

std::vector<std::string> OptionNames(const CommandOutline& command) {
    std::vector<std::string> names;
    // Positionals are skipped because completion offers names to type, and a positional has none.
    auto add = [&names](const std::vector<OptionOutline>& options) {
        for (const OptionOutline& option : options)
            if (!option.Positional) names.insert(names.end(), option.Names.begin(), option.Names.end());
    };
    add(command.Options);
    for (const OptionGroupOutline& group : command.Groups) add(group.Options);
    return names;
}

}  // namespace CliDocs
