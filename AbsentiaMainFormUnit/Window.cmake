# The main window (Qt): the three tabs, the spin field, the iteration list, and
# the help window with its pages built into the program.
add_library(AbsentiaMainForm STATIC
  ${CMAKE_CURRENT_LIST_DIR}/TAbsentiaMainForm.h
  ${CMAKE_CURRENT_LIST_DIR}/TAbsentiaMainForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TAbsentiaMainFormLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TPageControl.h
  ${CMAKE_CURRENT_LIST_DIR}/TPageControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TSpinEdit.h
  ${CMAKE_CURRENT_LIST_DIR}/TSpinEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TIterationListDelegate.h
  ${CMAKE_CURRENT_LIST_DIR}/TIterationListDelegate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HelpTopics.h
  ${CMAKE_CURRENT_LIST_DIR}/HelpTopics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/THelpWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/THelpWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help/AbsentiaHelp.qrc
)
target_include_directories(AbsentiaMainForm PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(AbsentiaMainForm PUBLIC
  AbsentiaMainFormHandlers SSResultsForm AnalysisResultsForm DesignExplorerForm OrvantaMasterForm ResultsOutput
  Qt6::Widgets)
