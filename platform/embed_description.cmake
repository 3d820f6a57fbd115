# blackwhite_embed_description(<target> <description> <form class>)
#
# Builds a form's description into a target as the embedded file descriptions/<form class>.dfm, where
# the loader looks for a form class's description (platform/embedded_files.cpp). Uncompressed, so
# that it is parsed where it lies.
function(blackwhite_embed_description target description form_class)
  set_source_files_properties(${description} PROPERTIES QT_RESOURCE_ALIAS ${form_class}.dfm)
  qt_add_resources(${target} ${target}_description_${form_class}
    PREFIX /descriptions
    FILES ${description}
    OPTIONS -no-compress)
endfunction()
