find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# regim_icons(<target> <folder>)
#
# Renders every <folder>/NAME.svg and gives it to whoever links <target> as the resource ":/res/NAME.png".
function(regim_icons target folder)
    file(GLOB drawings CONFIGURE_DEPENDS ${folder}/*.svg)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/res)
    foreach(drawing IN LISTS drawings)
        cmake_path(GET drawing STEM name)
        add_custom_command(OUTPUT ${out}/${name}.png DEPENDS ${drawing} VERBATIM
            COMMAND ${RSVG_CONVERT} --output ${out}/${name}.png ${drawing})
        list(APPEND pictures ${out}/${name}.png)
        string(APPEND entries "<file>${name}.png</file>\n")
    endforeach()
    file(CONFIGURE OUTPUT ${out}/icons.qrc CONTENT "<RCC><qresource prefix=\"/res\">\n${entries}</qresource></RCC>\n")
    add_custom_command(OUTPUT ${out}/icons.cpp DEPENDS ${out}/icons.qrc ${pictures} VERBATIM
        COMMAND Qt5::rcc --name icons --output ${out}/icons.cpp ${out}/icons.qrc)

    # An object, not an archive member: nothing refers to it, so the linker would drop it.
    add_library(${target}_icons OBJECT ${out}/icons.cpp)
    set_target_properties(${target}_icons PROPERTIES AUTOMOC OFF)
    target_link_libraries(${target} INTERFACE ${target}_icons $<TARGET_OBJECTS:${target}_icons>)
endfunction()
