# For targets that may have no source of their own; CMake wants at least one.
set(REGIM_NO_SOURCE ${PROJECT_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${REGIM_NO_SOURCE} CONTENT "// empty\n")

# regim_library(<folder> FLOOR <n> [USES <folder>...] [LINKS <target>...])
#
# Makes everything under src/<folder> the static library regim_<folder>. It may use only folders of lower floors,
# and it is linked once on its own, so that a call into anything it has not declared fails the build.
function(regim_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FLOOR" "USES;LINKS")
    set(target regim_${folder})
    list(TRANSFORM arg_USES PREPEND regim_)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${folder}/*.h)
    file(GLOB_RECURSE forms CONFIGURE_DEPENDS ${folder}/*.ui)
    qt5_wrap_ui(headers ${forms})

    add_library(${target} STATIC ${sources} ${headers})
    set_target_properties(${target} PROPERTIES REGIM_FLOOR ${arg_FLOOR})
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
    target_link_libraries(${target} PUBLIC ${arg_USES} ${arg_LINKS})

    foreach(used IN LISTS arg_USES)
        get_target_property(floor ${used} REGIM_FLOOR)
        if(NOT floor LESS arg_FLOOR)
            message(FATAL_ERROR "${target} (floor ${arg_FLOOR}) may not use ${used} (floor ${floor})")
        endif()
    endforeach()

    regim_closed_module(${target}_alone ${target})
    set_target_properties(${target}_alone PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# A loadable library that holds all of <archive> and leaves no symbol undefined.
function(regim_closed_module name archive)
    add_library(${name} MODULE ${REGIM_NO_SOURCE})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name} PRIVATE $<LINK_LIBRARY:WHOLE_ARCHIVE,${archive}>)
    target_link_options(${name} PRIVATE LINKER:--no-undefined)
endfunction()
