# The compiler settings that every target of the project shares.
add_library(dolvex_options INTERFACE)
target_compile_options(dolvex_options INTERFACE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
    -Wno-missing-field-initializers # designated initialisers leave defaults out on purpose
    -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
target_compile_definitions(dolvex_options INTERFACE QT_NO_FOREACH QT_DISABLE_DEPRECATED_BEFORE=0x060400)
target_include_directories(dolvex_options INTERFACE ${PROJECT_SOURCE_DIR}/src)

# dolvex_layer(<name> SOURCES <file>... [PUBLIC <library>...] [PRIVATE <library>...])
#
# One folder, one static library, linked by others as dolvex::<name>.
function(dolvex_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;PUBLIC;PRIVATE")
    add_library(dolvex_${name} STATIC ${layer_SOURCES})
    add_library(dolvex::${name} ALIAS dolvex_${name})
    target_link_libraries(dolvex_${name} PUBLIC dolvex_options ${layer_PUBLIC} PRIVATE ${layer_PRIVATE})
endfunction()
