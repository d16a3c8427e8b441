set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Game results depend on single-precision arithmetic being done exactly as written.
add_compile_options(-Wall -Wextra -Woverloaded-virtual -Werror -fwrapv -ffp-contract=off)
# Option records are filled with designated initialisers that name only what differs from the defaults.
add_compile_options(-Wno-missing-designated-field-initializers)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
include_directories("${PROJECT_SOURCE_DIR}/src")

if(BRANNOC_SANITIZERS)
    add_compile_options(-fsanitize=${BRANNOC_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${BRANNOC_SANITIZERS})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
    # Identical functions, template instances mostly, are kept once: less code to load and keep resident.
    add_link_options("$<$<CONFIG:Release>:LINKER:--icf=safe>")
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Without these two, nothing that uses a precompiled header is ever found in the cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                    "${CCACHE}")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
