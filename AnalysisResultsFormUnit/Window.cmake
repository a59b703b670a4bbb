# The analysis results window (Qt), on top of the wording library.
add_library(AnalysisResultsForm STATIC
  ${CMAKE_CURRENT_LIST_DIR}/TAnalysisResultsForm.h
  ${CMAKE_CURRENT_LIST_DIR}/TAnalysisResultsForm.cpp
)
target_include_directories(AnalysisResultsForm PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(AnalysisResultsForm PUBLIC AnalysisResultsWording OrvantaMasterForm ResultsOutput Qt6::Widgets)
