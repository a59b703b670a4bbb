/*
 * Builds the one JSON object for a design's figures, with the formula's name added as the last
 * key.
 */
#include "DesignJson.h"

namespace AbsentiaCli {

nlohmann::ordered_json DesignJson(const Absentia::DesignFigures& d, const std::string& formula) {
    return {
        {"sample_size", d.SampleSize},
        {"cutpoint", d.Cutpoint},
        {"type_i_error", d.TypeIError},
        {"herd_sensitivity", d.HerdSensitivity},
        {"herd_specificity", d.HerdSpecificity},
        {"type_ii_error", d.TypeIIError},
        {"meets_alpha", d.MeetsAlpha},
        {"meets_beta", d.MeetsBeta},
        {"formula", formula},
    };
}

}  // namespace AbsentiaCli
