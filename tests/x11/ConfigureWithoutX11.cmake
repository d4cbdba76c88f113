# Configures the project into BINARY as on a machine without the X development files (find_package(X11)
# switched off) and expects the configure to fail, naming the Debian packages that bring them.
#
#     cmake -DSOURCE=... -DBINARY=... -DGENERATOR=... -DMAKE_PROGRAM=... -DC_COMPILER=... -DCXX_COMPILER=...
#           -P ConfigureWithoutX11.cmake
file(REMOVE_RECURSE ${BINARY})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G ${GENERATOR} -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
          -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DZEMBO_TESTS=OFF
          -DZEMBO_BENCH=OFF -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
file(REMOVE_RECURSE ${BINARY})
if(result EQUAL 0)
  message(FATAL_ERROR "The configure went through without X11:\n${output}${errors}")
endif()
foreach(package libx11-dev libxext-dev libxtst-dev)
  string(FIND "${errors}" "${package}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The configure failed without naming ${package}:\n${output}${errors}")
  endif()
endforeach()
