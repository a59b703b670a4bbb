# Fails when a floor above the engine names long double, writes a long double
# literal (1.0L, 0x1p63L) or calls a long double function of the C library
# (expl, logl, ...): there the engine's Extended and its functions stand
# instead, so that the portable type reaches every floor.
#   cmake -DROOT=<source dir> -P NoLongDoubleAboveEngine.cmake
set(floors NumberHelpers Calculations SurveyDesign Wording Scenario AbsentiaMainFormHandlers DesignExplorerLogic
           OrvantaMasterFormUnit SSResultsFormUnit AnalysisResultsFormUnit DesignExplorerFormUnit AbsentiaMainFormUnit
           Absentia absentia-cli)
set(pattern "long double|[0-9.]L([^A-Za-z0-9_]|$)|(^|[^A-Za-z0-9_])(expl|logl|log1pl|log2l|log10l|expm1l|powl|sqrtl|fabsl|floorl|ceill|fmodl|lgammal|roundl|rintl|truncl|ldexpl|frexpl|fmaxl|fminl|strtold|stold)\\(")
set(found "")
foreach(floor IN LISTS floors)
  file(GLOB_RECURSE sources "${ROOT}/${floor}/*.h" "${ROOT}/${floor}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX "${pattern}")
    foreach(line IN LISTS lines)
      string(APPEND found "\n  ${source}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "long double above the engine (use SurveyStats::Extended and its functions):${found}")
endif()
