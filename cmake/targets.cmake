# Every source file below the given folders, so that adding a file touches no list.
function(brannoc_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# brannoc_layer(<name> FOLDERS <folder>... [USES <target>...] [LIBRARIES <library>...])
#
# One layer of the program. Types register themselves from static initialisers that nothing refers to, so whoever links
# <name> gets all of its objects, and those of the layers it uses.
function(brannoc_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES;LIBRARIES")
    brannoc_sources(sources ${layer_FOLDERS})
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE precompiled-header ${layer_USES} ${layer_LIBRARIES})
    if(sources)
        add_library(${name}-objects OBJECT ${sources})
        target_link_libraries(${name}-objects PRIVATE precompiled-header ${layer_LIBRARIES})
        target_precompile_headers(${name}-objects REUSE_FROM precompiled-header)
        target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}-objects>)
    endif()
endfunction()

# brannoc_program(<name> FOLDERS <folder>... USES <target>...)
function(brannoc_program name)
    cmake_parse_arguments(PARSE_ARGV 1 program "" "" "FOLDERS;USES")
    brannoc_sources(sources ${program_FOLDERS})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${program_USES})
endfunction()

# Makes a folder of the source tree appear in the build folder.
function(brannoc_link_folder folder link)
    file(RELATIVE_PATH target "${PROJECT_BINARY_DIR}" "${PROJECT_SOURCE_DIR}/${folder}")
    file(CREATE_LINK "${target}" "${PROJECT_BINARY_DIR}/${link}" SYMBOLIC)
endfunction()
