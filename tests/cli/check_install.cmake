# Installs the build in BUILD_DIR under a fresh PREFIX and checks what a desktop needs there: the
# programs, trasol-cli's chart and workbook modules (CHART_MODULE, WORKBOOK_MODULE, relative to PREFIX)
# where trasol-cli finds them, the menu entries (valid by desktop-file-validate), the type of line files
# (which update-mime-database takes, with the glob *.trasol), the icon in the hicolor theme, the AppStream
# description, the man pages, the example line files (with the program) and the package's documents;
# that the installed trasol-cli draws exercise 4's chart with its curve (CHART_CHECK, run by PYTHON), and
# writes a batch template as a workbook that it then runs.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  bin/trasol-cli
  ${CHART_MODULE}
  ${WORKBOOK_MODULE}
  share/applications/trasol.desktop
  share/applications/trasol-line.desktop
  share/mime/packages/trasol.xml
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
  list(APPEND expected bin/trasol share/trasol/examples/exercise1-variant1.trasol)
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

execute_process(COMMAND "${PREFIX}/bin/trasol-cli" --batch-template 4 "${PREFIX}/class.ods"
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT EXISTS "${PREFIX}/class.ods")
  message(FATAL_ERROR "the installed trasol-cli writes no workbook: ${result} ${errors}")
endif()
execute_process(COMMAND "${PREFIX}/bin/trasol-cli" --batch "${PREFIX}/class.ods" WORKING_DIRECTORY "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT errors MATCHES "1 row done")
  message(FATAL_ERROR "the installed trasol-cli does not run the workbook it wrote: ${result} ${errors}")
endif()

file(READ "${PREFIX}/share/icons/hicolor/scalable/apps/trasol.svg" icon)
if(NOT icon MATCHES "<svg ")
  message(FATAL_ERROR "the installed icon is not an SVG")
endif()

# Each menu entry holds these lines, and desktop-file-validate finds nothing to say of it.
function(check_menu_entry name)
  set(entry "${PREFIX}/share/applications/${name}")
  file(READ "${entry}" content)
  set(content "\n${content}")
  foreach(line IN LISTS ARGN ITEMS "Icon=trasol" "Type=Application" "Categories=Education;Physics;Engineering;"
                                   "Comment=" "Comment[pl]=")
    string(FIND "${content}" "\n${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the menu entry ${name} lacks ${line}")
    endif()
  endforeach()

  execute_process(COMMAND desktop-file-validate "${entry}" RESULT_VARIABLE result OUTPUT_VARIABLE report
                  ERROR_VARIABLE report)
  # A hint counts too: two main categories, for one, would put the program twice in the menu.
  if(NOT result EQUAL 0 OR NOT report STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate refuses the menu entry ${name}:\n${report}")
  endif()
endfunction()
check_menu_entry(trasol.desktop "Name=Trasol\n" "Exec=trasol\n")
check_menu_entry(trasol-line.desktop "Name=Trasol — własna linia\n" "Exec=trasol --line %f\n")
# The own line's editor is the one entry that opens line files, so that it is their default application.
file(READ "${PREFIX}/share/applications/trasol.desktop" exercises)
file(READ "${PREFIX}/share/applications/trasol-line.desktop" ownLine)
if(exercises MATCHES "MimeType=" OR NOT ownLine MATCHES "\nMimeType=application/x-trasol-line;\n")
  message(FATAL_ERROR "the own line's editor is not the one menu entry for application/x-trasol-line")
endif()

# The type's package, compiled as the shared MIME database compiles it on a desktop: a line file is known
# by its name and is text underneath. The prefix is named a data folder, as a desktop names its folders,
# so that the compiler says nothing unless something is wrong.
execute_process(COMMAND ${CMAKE_COMMAND} -E env "XDG_DATA_DIRS=${PREFIX}/share"
                        update-mime-database "${PREFIX}/share/mime"
                RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT result EQUAL 0 OR NOT report STREQUAL "")
  message(FATAL_ERROR "update-mime-database refuses the type of line files:\n${report}")
endif()
file(READ "${PREFIX}/share/mime/globs2" globs)
file(READ "${PREFIX}/share/mime/subclasses" subclasses)
if(NOT globs MATCHES "\n[0-9]+:application/x-trasol-line:\\*\\.trasol\n"
   OR NOT subclasses MATCHES "application/x-trasol-line text/plain\n")
  message(FATAL_ERROR "the type of line files is not application/x-trasol-line by *.trasol, as text:\n${globs}${subclasses}")
endif()
