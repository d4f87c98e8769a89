# Grades one attempt of a lesson and compares with the "# grade: done N of M"
# line of the attempt: the number of tasks done, and the exit status (0 when
# every task was done, 1 when not).
# Run with -DRUNNER=<qd720-script> -DLESSON=<lesson> -DATTEMPT=<script>.
file(STRINGS ${ATTEMPT} _grade REGEX "^# grade: done [0-9]+ of [0-9]+")
if(NOT _grade MATCHES "done ([0-9]+) of ([0-9]+)")
  message(FATAL_ERROR "${ATTEMPT} has no \"# grade: done N of M\" line")
endif()
set(_done ${CMAKE_MATCH_1})
set(_total ${CMAKE_MATCH_2})
if(_done EQUAL _total)
  set(_status 0)
else()
  set(_status 1)
endif()
execute_process(COMMAND ${RUNNER} --lesson ${LESSON} ${ATTEMPT}
                OUTPUT_VARIABLE _out RESULT_VARIABLE _rc)
string(REGEX MATCH "{\"type\":\"lesson\"[^\n]*" _line "${_out}")
if(NOT _line MATCHES "\"done\":${_done},\"total\":${_total},")
  message(FATAL_ERROR "expected ${_done} of ${_total} tasks done, got: ${_line}\n${_out}")
endif()
if(NOT _rc EQUAL _status)
  message(FATAL_ERROR "expected exit status ${_status}, got ${_rc}: ${_line}")
endif()
message(STATUS "${_line}")
