# The settings the whole build shares: the home page, the application id derived from its
# host, and the version texts; quillet::build_config gives them to C++ as "quillet_build.h".
set(QUILLET_HOME_PAGE "https://quillet-rv.example.org" CACHE STRING
    "Home page: the log's title line and the desktop files' links; its host gives the application id")
# Plain addresses only, so that the value goes unescaped into C, XML, desktop and troff text.
if(NOT QUILLET_HOME_PAGE MATCHES "^https?://[A-Za-z0-9.-]+(:[0-9]+)?(/[A-Za-z0-9._~/-]*)?$")
    message(FATAL_ERROR "QUILLET_HOME_PAGE: not a plain http(s) address: ${QUILLET_HOME_PAGE}")
endif()
quillet_app_id(QUILLET_APP_ID "${QUILLET_HOME_PAGE}")
if(NOT QUILLET_APP_ID)
    message(FATAL_ERROR "QUILLET_HOME_PAGE: a host of two labels or more gives the application id")
endif()
string(REGEX REPLACE "/+$" "" QUILLET_HOME_PAGE_BASE "${QUILLET_HOME_PAGE}")
set(QUILLET_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
set(QUILLET_VERSION_FULL "${PROJECT_VERSION}")

configure_file(${CMAKE_CURRENT_LIST_DIR}/quillet_build.h.in
               ${PROJECT_BINARY_DIR}/generated/quillet_build.h @ONLY)
add_library(build_config INTERFACE)
add_library(quillet::build_config ALIAS build_config)
target_include_directories(build_config INTERFACE ${PROJECT_BINARY_DIR}/generated)
