# A folder is a target, made of every source in it and in those of its subfolders that are not targets themselves.

add_library(cindra_base INTERFACE)
target_include_directories(cindra_base INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(cindra_base INTERFACE fmt::fmt nlohmann_json::nlohmann_json Boost::headers Threads::Threads)

add_library(cindra_qt INTERFACE)
target_link_libraries(cindra_qt INTERFACE cindra_base Qt6::Core Qt6::Gui Qt6::Network Qt6::Qml Qt6::Quick)

function(_cindra_precompiled name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK;HEADERS")
    add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(_cindra_common_headers
    <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional> <ranges> <set>
    <span> <string> <unordered_map> <variant> <vector> <boost/describe.hpp> <fmt/format.h> <nlohmann/json.hpp>
    <QDateTime> <QObject> <QPointer> <QUrl> <QVariant> <QQmlEngine> <QQuickItem>)
_cindra_precompiled(cindra_precompiled LINK cindra_qt HEADERS ${_cindra_common_headers})
# The bytecode that Qt generates for each QML file needs only this, and loads a header of its size several times faster.
_cindra_precompiled(cindra_precompiled_qml LINK cindra_qt HEADERS <QtQml/qqmlprivate.h>)

if(CINDRA_TESTS)
    add_library(cindra_testing INTERFACE)
    target_include_directories(cindra_testing INTERFACE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(cindra_testing INTERFACE cindra_qt Qt6::Test GTest::gmock GTest::gtest)
    _cindra_precompiled(cindra_precompiled_tests LINK cindra_testing
        HEADERS ${_cindra_common_headers} <gmock/gmock.h> <gtest/gtest.h>)
endif()

# Adds every folder under `root` that has a CMakeLists.txt.
function(cindra_add_folders root)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${root}/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

function(_cindra_own_files result)
    set(here ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${here} ${ARGN})
    file(GLOB_RECURSE lists RELATIVE ${here} CMakeLists.txt)
    list(REMOVE_ITEM lists CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        list(FILTER files EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

function(_cindra_moc target)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)

    # Left to itself, moc would overlook a header that is new to the folder.
    if(NOT "${ARGN}" STREQUAL "${${target}_SOURCES_SEEN}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        set(${target}_SOURCES_SEEN "${ARGN}" CACHE INTERNAL "")
    endif()
endfunction()

# Compiles a target's sources as one unit, which is several times faster. File-local names must therefore differ
# within a target. The files that CMake would write hold absolute paths, with which checkouts could not share a compiler cache.
function(_cindra_compile_as_one target)
    if(NOT CINDRA_ONE_UNIT)
        return()
    endif()
    list(FILTER ARGN INCLUDE REGEX "\\.cpp$")
    list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE sources)
    set(unit ${CMAKE_CURRENT_BINARY_DIR}/${target}_unit.cpp)
    get_target_property(has_moc ${target} AUTOMOC)
    if(has_moc)
        set(mocs ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp)
        list(APPEND sources ${mocs})
        set_source_files_properties(${unit} PROPERTIES OBJECT_DEPENDS ${mocs} SKIP_AUTOMOC ON)
    endif()

    set(includes "")
    foreach(source IN LISTS sources)
        set_source_files_properties(${source} PROPERTIES HEADER_FILE_ONLY ON)
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
        string(APPEND includes "#include \"${source}\"\n")
    endforeach()
    file(CONFIGURE OUTPUT ${unit} CONTENT "${includes}")
    set_source_files_properties(${unit} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
    target_sources(${target} PRIVATE ${unit})
endfunction()

function(_cindra_qml_module target uri)
    _cindra_own_files(qml_files *.qml)
    foreach(file IN LISTS qml_files)
        # A module is flat: its types see each other whichever subfolder they lie in.
        cmake_path(GET file FILENAME name)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
        file(STRINGS ${file} is_singleton REGEX "^pragma Singleton")
        if(is_singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    # The generated type registration includes each header by its bare name.
    _cindra_own_files(headers *.h)
    foreach(header IN LISTS headers)
        cmake_path(GET header PARENT_PATH folder)
        target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endforeach()

    if(CMAKE_BUILD_TYPE STREQUAL "Release")
        set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    else()
        set(compile_qml NO_CACHEGEN)
    endif()
    string(REPLACE "." "/" path ${uri})
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qml QML_FILES ${qml_files}
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${path} NO_LINT ${compile_qml})
    target_link_libraries(${target}plugin PRIVATE cindra_qt)
    target_precompile_headers(${target}plugin REUSE_FROM cindra_precompiled)
    _cindra_compile_qml_cache_lightly(${target})
endfunction()

# Each QML file becomes a source of its module's target, which would parse the target's whole precompiled header for
# a few kilobytes of bytecode. GCC takes the small one instead when it is included first.
function(_cindra_compile_qml_cache_lightly target)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "/\\.rcc/qmlcache/${target}_.*_(qml|js)\\.cpp$")
    if(NOT sources OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        return()
    endif()
    set(header ${PROJECT_BINARY_DIR}/CMakeFiles/cindra_precompiled_qml.dir/cmake_pch.hxx)
    set_source_files_properties(${sources} PROPERTIES SKIP_PRECOMPILE_HEADERS ON
        COMPILE_OPTIONS "-Winvalid-pch;-include;${header}" OBJECT_DEPENDS "${header}.gch")
endfunction()

# cindra_library(<name> [NO_QT | TESTING] [QML <uri>] [LINK <library>...]) defines cindra::<name>.
# A main.cpp in the folder is left to cindra_program.
function(cindra_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "NO_QT;TESTING" "QML" "LINK")
    set(target cindra_${name})
    _cindra_own_files(sources *.h *.cpp)
    list(REMOVE_ITEM sources main.cpp)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC cindra_base ${arg_LINK})

    if(arg_TESTING)
        target_link_libraries(${target} PUBLIC cindra_testing)
        target_precompile_headers(${target} REUSE_FROM cindra_precompiled_tests)
    elseif(NOT arg_NO_QT)
        target_link_libraries(${target} PUBLIC cindra_qt)
        target_precompile_headers(${target} REUSE_FROM cindra_precompiled)
    endif()
    if(NOT arg_NO_QT)
        _cindra_moc(${target} ${sources})
    endif()
    _cindra_compile_as_one(${target} ${sources})

    if(arg_QML)
        _cindra_qml_module(${target} ${arg_QML})
        add_library(${target}_with_qml INTERFACE)
        target_link_libraries(${target}_with_qml INTERFACE ${target} ${target}plugin)
        add_library(cindra::${name} ALIAS ${target}_with_qml)
    else()
        add_library(cindra::${name} ALIAS ${target})
    endif()
endfunction()

# cindra_program(<name> LINK <library>...) builds the folder's main.cpp as bin/<name>.
function(cindra_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK")
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE cindra_base ${arg_LINK})
endfunction()

# cindra_benchmark(<name> LINK <library>...) builds the folder as bin/<name>_benchmark.
function(cindra_benchmark name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK")
    _cindra_own_files(sources *.h *.cpp)
    add_executable(${name}_benchmark ${sources})
    target_link_libraries(${name}_benchmark PRIVATE cindra_base benchmark::benchmark_main ${arg_LINK})
endfunction()

# cindra_test(<name> [NO_QT] LINK <library>...) builds the folder as bin/<name>_tests and hands its cases to ctest.
function(cindra_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "NO_QT" "" "LINK")
    set(target ${name}_tests)
    _cindra_own_files(sources *.h *.cpp)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE cindra_testing ${arg_LINK})
    if(arg_NO_QT)
        target_link_libraries(${target} PRIVATE GTest::gmock_main)
    else()
        target_link_libraries(${target} PRIVATE cindra::test_main)
        _cindra_moc(${target} ${sources})
    endif()
    target_precompile_headers(${target} REUSE_FROM cindra_precompiled_tests)
    _cindra_compile_as_one(${target} ${sources})
    gtest_discover_tests(${target} TEST_PREFIX ${name}/ DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
