# Small helpers that keep every CMakeLists.txt a few lines long.

set(QUILLET_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports false overlaps in std::string concatenation (its bug 105329).
    list(APPEND QUILLET_WARNINGS -Wno-restrict)
endif()

function(quillet_warnings target)
    target_compile_options(${target} PRIVATE ${QUILLET_WARNINGS})
    if(QUILLET_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# quillet_add_library(name SOURCES ... [DEPS ...])
# One static library per folder under src/, included as "<folder>/<header>.h".
function(quillet_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    add_library(quillet::${name} ALIAS ${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    quillet_warnings(${name})
endfunction()

# quillet_add_test(name SOURCES ... [DEPS ...] [QT] [ENVIRONMENT ...])
# A test binary registered with CTest: GoogleTest with its main, or with QT a QTest binary
# run on Qt's offscreen platform. The test data folder is QUILLET_TEST_DATA; the source
# folder's support/ and the test's own folder are on the include path.
function(quillet_add_test name)
    cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPS;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support
                               ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_definitions(${name} PRIVATE
        QUILLET_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
    if(ARG_QT)
        target_link_libraries(${name} PRIVATE ${ARG_DEPS} Qt6::Test)
        list(APPEND ARG_ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    else()
        target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
    endif()
    quillet_warnings(${name})
    add_test(NAME ${name} COMMAND ${name})
    if(ARG_ENVIRONMENT)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
    endif()
endfunction()

# quillet_app_id(out url)
# The reverse-DNS application id of url's host: labels reversed and lower-cased, each
# character that a desktop-file or AppStream id refuses turned into "_", a leading "_" for a
# label that starts with a digit. Empty when the host has fewer than two labels.
function(quillet_app_id out url)
    string(REGEX REPLACE "^[A-Za-z][A-Za-z0-9+.-]*://" "" host "${url}")
    string(REGEX REPLACE "[/?#].*$" "" host "${host}")
    string(REGEX REPLACE "^.*@" "" host "${host}")
    string(REGEX REPLACE ":[0-9]*$" "" host "${host}")
    string(TOLOWER "${host}" host)
    string(REPLACE "." ";" labels "${host}")
    list(REMOVE_ITEM labels "")
    list(REVERSE labels)
    set(parts "")
    foreach(label IN LISTS labels)
        string(REGEX REPLACE "[^a-z0-9_]" "_" label "${label}")
        if(label MATCHES "^[0-9]")
            string(PREPEND label "_")
        endif()
        list(APPEND parts "${label}")
    endforeach()
    list(LENGTH parts count)
    set(id "")
    if(count GREATER_EQUAL 2)
        list(JOIN parts "." id)
    endif()
    set(${out} "${id}" PARENT_SCOPE)
endfunction()

# quillet_gzip(in out)
# Compresses in into out as Debian wants its manual pages and changelogs: best compression,
# no name or time stamp in the header, so the same input always gives the same bytes.
function(quillet_gzip in out)
    execute_process(COMMAND gzip -9 -n -c "${in}" OUTPUT_FILE "${out}" RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "gzip ${in}: ${failed}")
    endif()
endfunction()
