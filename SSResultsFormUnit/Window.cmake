# The sample-size results window (Qt), on top of the wording library.
add_library(SSResultsForm STATIC
  ${CMAKE_CURRENT_LIST_DIR}/TSSResultsForm.h
  ${CMAKE_CURRENT_LIST_DIR}/TSSResultsForm.cpp
)
target_include_directories(SSResultsForm PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(SSResultsForm PUBLIC SSResultsWording OrvantaMasterForm ResultsOutput Qt6::Widgets)
