# The program's own classes, as a library so that tests can drive them.
add_library(velmora_app STATIC
  ${CMAKE_CURRENT_LIST_DIR}/directxdialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/velmoradlg.cpp)
target_include_directories(velmora_app PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(velmora_app PUBLIC velmora_framework velmora_ddraw velmora_render)
target_include_directories(velmora_app PUBLIC ${CMAKE_SOURCE_DIR}/res)

# Velmora.exe: a static PE32 GUI program needing only system DLLs.
add_executable(Velmora WIN32 ${CMAKE_CURRENT_LIST_DIR}/velmora.cpp)
target_link_libraries(Velmora PRIVATE velmora_winmain velmora_app velmora_resources velmora_ddraw ddraw)
set_target_properties(Velmora PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
