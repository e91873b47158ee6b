# The application id that the build derives from its home page, case by case:
# "address|id", with an empty id where the address gives none.
#   cmake -P tests/packaging/app_id_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/QuilletHelpers.cmake)

set(cases
    "https://quillet-rv.example.org|org.example.quillet_rv"
    "https://Quillet-RV.Example.ORG/|org.example.quillet_rv"
    "http://calc.example.com:8080/quillet/help|com.example.calc"
    "https://user@calc.example.com|com.example.calc"
    "calc.example.com?x=1#top|com.example.calc"
    "https://example.org.|org.example"
    "https://3d.example.net|net.example._3d"
    "https://a+b.example.net|net.example.a_b"
    "https://localhost|"
    "https://|")
set(failed FALSE)
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 address)
    list(LENGTH parts n)
    set(expected "")
    if(n GREATER 1)
        list(GET parts 1 expected)
    endif()
    quillet_app_id(id "${address}")
    if(NOT id STREQUAL expected)
        message(SEND_ERROR "${address}: got \"${id}\", expected \"${expected}\"")
        set(failed TRUE)
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "application ids differ")
endif()
