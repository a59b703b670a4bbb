# The design explorer window (Qt): the table of designs, the operating
# characteristic plot (Qt Charts) and its SVG export (Qt SVG); the Region tab
# prints (Qt Print Support).
add_library(DesignExplorerForm STATIC
  ${CMAKE_CURRENT_LIST_DIR}/TDesignExplorerForm.h
  ${CMAKE_CURRENT_LIST_DIR}/TDesignExplorerForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TDesignTableModel.h
  ${CMAKE_CURRENT_LIST_DIR}/TDesignTableModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TDesignFilterModel.h
  ${CMAKE_CURRENT_LIST_DIR}/TDesignFilterModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TOCChartView.h
  ${CMAKE_CURRENT_LIST_DIR}/TOCChartView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TConfidenceTab.h
  ${CMAKE_CURRENT_LIST_DIR}/TConfidenceTab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TConfidenceChartView.h
  ${CMAKE_CURRENT_LIST_DIR}/TConfidenceChartView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExplorerControls.h
  ${CMAKE_CURRENT_LIST_DIR}/ExplorerControls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LatestComputation.h
  ${CMAKE_CURRENT_LIST_DIR}/TRegionTab.h
  ${CMAKE_CURRENT_LIST_DIR}/TRegionTab.cpp
)
target_include_directories(DesignExplorerForm PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(DesignExplorerForm PUBLIC
  DesignExplorerLogic OrvantaMasterForm ResultsOutput Qt6::Widgets Qt6::Charts Qt6::Concurrent Qt6::Svg Qt6::PrintSupport)
