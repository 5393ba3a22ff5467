# Installs the built library into a scratch prefix, then configures, builds and
# runs a tiny host project that finds it with find_package(Vemo CONFIG).
file(REMOVE_RECURSE ${VEMO_WORK_DIR})
set(prefix ${VEMO_WORK_DIR}/prefix)

macro(run_step)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "step failed (${rc}): ${ARGN}\n${out}\n${err}")
  endif()
endmacro()

run_step(${CMAKE_COMMAND} --install ${VEMO_BUILD_DIR} --prefix ${prefix})
string(REPLACE ";" " " flags "${VEMO_CXX_FLAGS}")
run_step(${CMAKE_COMMAND} -S ${VEMO_CONSUMER_SOURCE} -B ${VEMO_WORK_DIR}/build
  -G ${VEMO_GENERATOR} -DCMAKE_CXX_COMPILER=${VEMO_CXX_COMPILER}
  -DCMAKE_PREFIX_PATH=${prefix} "-DCMAKE_CXX_FLAGS=${flags}"
  "-DCMAKE_EXE_LINKER_FLAGS=${flags}")
run_step(${CMAKE_COMMAND} --build ${VEMO_WORK_DIR}/build)
run_step(${VEMO_WORK_DIR}/build/consumer)
message(STATUS "consumer output: ${out}")
