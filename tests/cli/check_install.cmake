# Installs the build in BUILD_DIR under a fresh PREFIX and checks what a desktop needs there: the
# programs, the menu entry (valid by desktop-file-validate) and the icon in the hicolor theme.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  bin/trasol-cli
  share/applications/trasol.desktop
  share/icons/hicolor/scalable/apps/trasol.svg)
if(WITH_GUI)
  list(APPEND expected bin/trasol)
endif()
foreach(file IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

execute_process(COMMAND "${PREFIX}/bin/trasol-cli" --help RESULT_VARIABLE result OUTPUT_VARIABLE help)
if(NOT result EQUAL 0 OR NOT help MATCHES "^Usage: trasol-cli")
  message(FATAL_ERROR "the installed trasol-cli does not run: ${result}")
endif()

file(READ "${PREFIX}/share/icons/hicolor/scalable/apps/trasol.svg" icon)
if(NOT icon MATCHES "<svg ")
  message(FATAL_ERROR "the installed icon is not an SVG")
endif()

set(entry "${PREFIX}/share/applications/trasol.desktop")
file(READ "${entry}" content)
set(content "\n${content}")
foreach(line IN ITEMS "Name=Trasol" "Exec=trasol" "Icon=trasol" "Type=Application"
                      "Categories=Education;Science;Engineering;" "Comment=" "Comment[pl]=")
  string(FIND "${content}" "\n${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the menu entry lacks ${line}")
  endif()
endforeach()

execute_process(COMMAND desktop-file-validate "${entry}" RESULT_VARIABLE result OUTPUT_VARIABLE report
                ERROR_VARIABLE report)
if(NOT result EQUAL 0 OR report MATCHES "error:|warning:")
  message(FATAL_ERROR "desktop-file-validate refuses the menu entry:\n${report}")
endif()
