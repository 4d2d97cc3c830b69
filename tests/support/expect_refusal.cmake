# Runs PROGRAM with ARGS (a ;-list) and passes only when it exits non-zero and its output
# matches EXPECT. cmake -DPROGRAM=... -DARGS=... -DEXPECT=... -P expect_refusal.cmake
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE out)
if(status EQUAL 0)
  message(FATAL_ERROR "expected a refusal, but '${PROGRAM} ${ARGS}' exited 0:\n${out}")
endif()
if(NOT out MATCHES "${EXPECT}")
  message(FATAL_ERROR "exit ${status} without '${EXPECT}' in the output:\n${out}")
endif()
message(STATUS "refused as expected (exit ${status})")
