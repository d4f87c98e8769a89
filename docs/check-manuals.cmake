# Checks the PDF manuals written by qd720-manuals:
# - the Technical Manual lists every parameter code of the catalogue (the codes
#   are read from the catalogue's source rows, not from the tool that wrote the
#   manual), monitors U1-01 and U5-04, and one row of its fault, alarm and error
#   chapter for every row of the fault catalogue's source;
# - the Cheat Sheet is exactly one page;
# - the Quick Start Guide has its basic parameter table.
# Run with -DPDFTOTEXT= -DPDFINFO= -DDOCS=<folder of the PDFs> -DROWS=<ParameterRows.cpp>
# -DFAULTS=<FaultCatalogue.cpp>.

function(pdf_text file out)
  execute_process(COMMAND ${PDFTOTEXT} -layout ${DOCS}/${file} -
                  OUTPUT_VARIABLE _text RESULT_VARIABLE _rc ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "${file}: pdftotext failed: ${_err}")
  endif()
  set(${out} "${_text}" PARENT_SCOPE)
endfunction()

function(pdf_pages file out)
  execute_process(COMMAND ${PDFINFO} ${DOCS}/${file} OUTPUT_VARIABLE _info RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0 OR NOT _info MATCHES "Pages:[ ]+([0-9]+)")
    message(FATAL_ERROR "${file}: pdfinfo failed")
  endif()
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# Parameter codes of the catalogue rows: {"C1-01", ...
file(STRINGS ${ROWS} _rows REGEX "^[ ]*\\{\"[A-Z][0-9]-[0-9][0-9]\",")
set(_codes)
foreach(_row ${_rows})
  string(REGEX MATCH "[A-Z][0-9]-[0-9][0-9]" _code "${_row}")
  list(APPEND _codes ${_code})
endforeach()
list(REMOVE_DUPLICATES _codes)
list(LENGTH _codes _count)
if(NOT _count EQUAL 440)
  message(FATAL_ERROR "expected 440 parameter codes in ${ROWS}, found ${_count}")
endif()

pdf_text(DOCR6630915.PDF _manual)
set(_missing)
foreach(_code ${_codes})
  string(FIND "${_manual}" "${_code}" _at)
  if(_at EQUAL -1)
    list(APPEND _missing ${_code})
  endif()
endforeach()
if(_missing)
  message(FATAL_ERROR "Technical Manual lacks parameters: ${_missing}")
endif()
foreach(_needle "440 parameters are listed" "U1-01" "U5-04" "Forward Run Command (NO)")
  string(FIND "${_manual}" "${_needle}" _at)
  if(_at EQUAL -1)
    message(FATAL_ERROR "Technical Manual lacks \"${_needle}\"")
  endif()
endforeach()
string(FIND "${_manual}" "---00" _at)
if(NOT _at EQUAL -1)
  message(FATAL_ERROR "Technical Manual lists the placeholder ---00")
endif()

# The fault chapter: a row is a keypad code of up to five characters, a wide gap
# and its description. Count them between the chapter's heading and the next
# one (the last occurrences: the contents list names both first).
file(STRINGS ${FAULTS} _fault_rows REGEX "^[ ]*\\{[0-9]+, \"[^\"]*\", \"")
list(LENGTH _fault_rows _fault_count)
string(FIND "${_manual}" "Fault, alarm and error lists" _from REVERSE)
string(FIND "${_manual}" "Multi-function input and output settings" _to REVERSE)
if(_from EQUAL -1 OR _to LESS _from)
  message(FATAL_ERROR "Technical Manual lacks its fault, alarm and error chapter")
endif()
math(EXPR _length "${_to} - ${_from}")
string(SUBSTRING "${_manual}" ${_from} ${_length} _chapter)
string(ASCII 12 _formfeed)
string(REPLACE "${_formfeed}" "" _chapter "${_chapter}")
set(_c "[-A-Za-z0-9]")
string(REGEX MATCHALL "\n[ ]*${_c}${_c}?${_c}?${_c}?${_c}?  +[^ \n]" _listed "${_chapter}")
list(LENGTH _listed _listed_count)
if(NOT _listed_count EQUAL _fault_count OR _fault_count LESS 100)
  message(FATAL_ERROR "Technical Manual lists ${_listed_count} faults, alarms and errors; "
                      "the catalogue has ${_fault_count}")
endif()

pdf_pages(TM.QD720.01.PDF _pages)
if(NOT _pages EQUAL 1)
  message(FATAL_ERROR "Cheat Sheet has ${_pages} pages, not 1")
endif()

pdf_text(DOCQ482157300.PDF _quick)
foreach(_needle "C1-01" "Acceleration Time 1" "E2-01")
  string(FIND "${_quick}" "${_needle}" _at)
  if(_at EQUAL -1)
    message(FATAL_ERROR "Quick Start Guide lacks \"${_needle}\"")
  endif()
endforeach()
message(STATUS "manuals: ${_count} parameters and ${_listed_count} faults, alarms and errors "
               "in the Technical Manual, Cheat Sheet on one page")
