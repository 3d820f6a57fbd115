# blackwhite_embed_description(<target> <description> <form class>)
#
# Builds a form's description into a target: each Picture.Data = {path} in it is expanded into the
# picture data that file stands for (tools/expand_description), the result is included whole into the
# binary by the assembler, and registered under the form's class name for the loader to find.
function(blackwhite_embed_description target description form_class)
  set(source_description ${CMAKE_CURRENT_SOURCE_DIR}/${description})
  set(expanded ${CMAKE_CURRENT_BINARY_DIR}/${form_class}.dfm)
  add_custom_command(
    OUTPUT ${expanded}
    COMMAND expand_description ${source_description} ${PROJECT_SOURCE_DIR} ${expanded} ${expanded}.d
    DEPENDS expand_description ${source_description}
    DEPFILE ${expanded}.d
    COMMENT "Expanding ${description}"
    VERBATIM)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${form_class}_description.cpp)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/embedded_description.cpp.in ${source} @ONLY)
  # The assembler reads the expanded file, which no compiler dependency scan sees.
  set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS ${expanded})
  target_sources(${target} PRIVATE ${source} ${expanded})
endfunction()
