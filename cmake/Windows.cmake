# What the Windows cross build adds to the project (included by the top-level CMakeLists.txt when the
# target is Windows): the Wine runner for test programs and GoogleTest built from Debian's sources.

# Test programs run under Wine, in a prefix of their own inside the build directory.
find_program(ZEMBO_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
find_program(ZEMBO_WINESERVER NAMES wineserver PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(ZEMBO_WINE AND ZEMBO_WINESERVER)
  set(ZEMBO_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                 WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
else()
  message(STATUS "Wine not found: the Windows test programs are built but not run")
endif()

# Debian ships GoogleTest as sources (libgtest-dev); the cross build compiles them for Windows.
if(ZEMBO_TESTS AND NOT TARGET GTest::gtest)
  set(ZEMBO_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources to build for Windows")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(${ZEMBO_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  foreach(lib gtest gtest_main gmock gmock_main)
    # Their sources are not ours to keep warning-free.
    target_compile_options(${lib} PRIVATE -w)
    if(NOT TARGET GTest::${lib})
      add_library(GTest::${lib} ALIAS ${lib})
    endif()
  endforeach()
endif()

# The program's resources for the platform's own resource calls: bitmaps, icons and menus from res/ in a
# resource script that the cross toolchain's resource compiler builds into the program. The script and
# the .ico files are written at build time by tools/winres, compiled for the build machine.
enable_language(RC)
find_program(ZEMBO_HOST_CXX NAMES g++ c++ NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(ZEMBO_WINRES_DIR ${CMAKE_BINARY_DIR}/winres)
file(MAKE_DIRECTORY ${ZEMBO_WINRES_DIR})
set(zembo_winres_tool ${ZEMBO_WINRES_DIR}/zembo-winres)
file(GLOB zembo_winres_sources ${PROJECT_SOURCE_DIR}/tools/winres/*.cpp ${PROJECT_SOURCE_DIR}/tools/winres/*.h
     ${PROJECT_SOURCE_DIR}/platform/files/*.h)
set(zembo_winres_compiled ${PROJECT_SOURCE_DIR}/tools/winres/IconFile.cpp
    ${PROJECT_SOURCE_DIR}/tools/winres/ResourceScript.cpp ${PROJECT_SOURCE_DIR}/tools/winres/main.cpp
    ${PROJECT_SOURCE_DIR}/res/Menus.cpp ${PROJECT_SOURCE_DIR}/platform/files/BmpCodec.cpp
    ${PROJECT_SOURCE_DIR}/platform/files/WholeFile.cpp)
file(GLOB zembo_winres_art ${PROJECT_SOURCE_DIR}/res/bitmaps/*.bmp ${PROJECT_SOURCE_DIR}/res/icons/*.bmp)
add_custom_command(
  OUTPUT ${zembo_winres_tool}
  COMMAND ${ZEMBO_HOST_CXX} -std=c++17 -O1 -I${PROJECT_SOURCE_DIR} ${zembo_winres_compiled} -o ${zembo_winres_tool}
  DEPENDS ${zembo_winres_sources} ${zembo_winres_compiled} ${PROJECT_SOURCE_DIR}/res/DialogTables.h
  COMMENT "Building zembo-winres for the build machine"
  VERBATIM)
add_custom_command(
  OUTPUT ${ZEMBO_WINRES_DIR}/zembo.rc
  COMMAND ${zembo_winres_tool} ${PROJECT_SOURCE_DIR}/res ${ZEMBO_WINRES_DIR}
  DEPENDS ${zembo_winres_tool} ${zembo_winres_art}
  COMMENT "Writing the Windows resource script"
  VERBATIM)
add_custom_target(zembo_winres_script DEPENDS ${ZEMBO_WINRES_DIR}/zembo.rc)

# zembo_windows_program(<target> [CONSOLE]): a program with the resources built in; a window program (no
# console beside it) unless CONSOLE is given.
function(zembo_windows_program target)
  set_source_files_properties(${ZEMBO_WINRES_DIR}/zembo.rc PROPERTIES GENERATED TRUE)
  target_sources(${target} PRIVATE ${ZEMBO_WINRES_DIR}/zembo.rc)
  add_dependencies(${target} zembo_winres_script)
  if(NOT "CONSOLE" IN_LIST ARGN)
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  endif()
endfunction()
