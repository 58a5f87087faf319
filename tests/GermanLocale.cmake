# A German locale of its own in the build folder, so that tests can run as on a German system
# without touching the machine's locales (Debian's "locales" package brings the sources).
set(MAROVANE_LOCALE_DIR "${CMAKE_BINARY_DIR}/locale")
if(NOT EXISTS "${MAROVANE_LOCALE_DIR}/de_DE.UTF-8/LC_NUMERIC")
    file(MAKE_DIRECTORY "${MAROVANE_LOCALE_DIR}")
    execute_process(COMMAND localedef -i de_DE -f UTF-8 "${MAROVANE_LOCALE_DIR}/de_DE.UTF-8"
        RESULT_VARIABLE localedef_result OUTPUT_QUIET ERROR_VARIABLE localedef_error)
    if(NOT EXISTS "${MAROVANE_LOCALE_DIR}/de_DE.UTF-8/LC_NUMERIC")
        message(WARNING "localedef could not make de_DE.UTF-8 (${localedef_result}): "
            "${localedef_error}The de_DE. tests will fail.")
    endif()
endif()
set(MAROVANE_GERMAN_ENVIRONMENT
    "LOCPATH=${MAROVANE_LOCALE_DIR}" "LANG=de_DE.UTF-8" "LC_ALL=de_DE.UTF-8"
    "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan-locpath.supp")

# Discovers the tests of `target` a second time, prefixed "de_DE.", to run under the German
# locale; further arguments go to gtest_discover_tests, EXTRA_ENVIRONMENT adds a variable.
# gtest_discover_tests writes a property list of several variables as separate arguments, so the
# environment is set by a script that ctest includes after the discovered tests.
function(marovane_discover_german_tests target)
    cmake_parse_arguments(PARSE_ARGV 1 german "" "EXTRA_ENVIRONMENT" "")
    set(list_name "${target}_GERMAN_TESTS")
    gtest_discover_tests(${target} TEST_PREFIX "de_DE." TEST_LIST ${list_name}
        ${german_UNPARSED_ARGUMENTS})
    set(environment ${MAROVANE_GERMAN_ENVIRONMENT} ${german_EXTRA_ENVIRONMENT})
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_german_environment.cmake")
    file(WRITE "${script}"
        "foreach(test IN LISTS ${list_name})\n"
        "    set_tests_properties(\"\${test}\" PROPERTIES ENVIRONMENT [==[${environment}]==])\n"
        "endforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()
