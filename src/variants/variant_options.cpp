#include "variant_options.h"

std::string RangeText(VariantRange range) {
    return std::to_string(range.low) + ".." + std::to_string(range.high);
}

std::string OptionsText(const VariantOptions& options) {
    std::string text = "--variants " + std::to_string(options.count) + " --seed " +
                       std::to_string(options.seed) + " --size " + std::to_string(options.na) +
                       "x" + std::to_string(options.nb) + " --kind " +
                       std::string(WordOf(options.kind)) + " --tables " + RangeText(options.tables);
    if (options.firstPlanNamed) {
        text += " --first-plan ";
        text += FirstPlanRuleWord(options.firstPlan);
    }
    if (options.maximise) {
        text += " --max";
    }
    text += " --costs " + RangeText(options.costs);
    if (options.amountsNamed) {
        text += " --amounts " + RangeText(options.amounts);
    }
    if (options.blockedRoutes) {
        text += " --blocked-routes";
    }
    return text;
}
