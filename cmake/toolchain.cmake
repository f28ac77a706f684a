set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Qt asks for -fPIC, and a precompiled header only serves code built with the same flags.
add_compile_options(-fPIC -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-Wno-unknown-warning-option)
endif()

if(CINDRA_SANITIZE)
    # UBSan leaves out a float converted to an integer that cannot hold it, such as a JSON number too big for an int.
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr -fno-sanitize-recover=all)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        # clang 14 cannot assemble its check of function types in a coroutine, a check that GCC does not have.
        add_compile_options(-fno-sanitize=function)
    endif()
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

find_program(CCACHE ccache)
# A build configured with the cache turned off (CCACHE_DISABLE set) goes without it, and keeps clang's precompiled headers.
if(CCACHE AND NOT DEFINED ENV{CCACHE_DISABLE})
    # Relative paths let several checkouts share one cache; the sloppiness lets it hold precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        # clang writes the checkout's paths and a time into each precompiled header, so nothing compiled with one would
        # come from the cache in another checkout or a later build. Without them, clang's builds share it as GCC's do.
        set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
    endif()
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
