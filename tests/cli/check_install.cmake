# Installs the build in BUILD_DIR under a fresh PREFIX and checks what a desktop needs there: the
# programs, trasol-cli's chart module (CHART_MODULE, relative to PREFIX) where trasol-cli finds it, the menu
# entry (valid by desktop-file-validate), the icon in the hicolor theme, the AppStream description, the man
# pages and the package's documents; and that the installed trasol-cli draws exercise 4's chart with its
# curve (CHART_CHECK, run by PYTHON).
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  bin/trasol-cli
  ${CHART_MODULE}
  share/applications/trasol.desktop
  share/icons/hicolor/scalable/apps/trasol.svg
  share/metainfo/example.c_seed_99ec32a2.trasol.metainfo.xml
  share/man/man1/trasol.1.gz
  share/man/man1/trasol-cli.1.gz
  share/man/man5/trasol-line.5.gz
  share/doc/trasol/copyright
  share/doc/trasol/changelog.gz)
foreach(side IN ITEMS 16 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${side}x${side}/apps/trasol.png)
endforeach()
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
execute_process(COMMAND "${PREFIX}/bin/trasol-cli" 4 xA=3 yA=20 xB=4 yB=15 xC=-4 yC=15 xg=0 yg=25 U=220 r=0.01
                        rg=0.01 s=1 --chart "${PREFIX}/chart.png"
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT EXISTS "${PREFIX}/chart.png")
  message(FATAL_ERROR "the installed trasol-cli draws no chart: ${result} ${errors}")
endif()
execute_process(COMMAND "${PYTHON}" "${CHART_CHECK}" "${PREFIX}/chart.png" 4
                RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed trasol-cli's chart is not exercise 4's:\n${report}")
endif()

file(READ "${PREFIX}/share/icons/hicolor/scalable/apps/trasol.svg" icon)
if(NOT icon MATCHES "<svg ")
  message(FATAL_ERROR "the installed icon is not an SVG")
endif()

set(entry "${PREFIX}/share/applications/trasol.desktop")
file(READ "${entry}" content)
set(content "\n${content}")
foreach(line IN ITEMS "Name=Trasol" "Exec=trasol" "Icon=trasol" "Type=Application"
                      "Categories=Education;Physics;Engineering;" "Comment=" "Comment[pl]=")
  string(FIND "${content}" "\n${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the menu entry lacks ${line}")
  endif()
endforeach()

execute_process(COMMAND desktop-file-validate "${entry}" RESULT_VARIABLE result OUTPUT_VARIABLE report
                ERROR_VARIABLE report)
# A hint counts too: two main categories, for one, would put the program twice in the menu.
if(NOT result EQUAL 0 OR NOT report STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate refuses the menu entry:\n${report}")
endif()
