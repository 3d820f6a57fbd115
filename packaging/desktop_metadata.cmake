# The menu entry and the software-centre metadata (AppStream), both named by the application's id, which
# the running program also gives Qt as its desktop file name: that is how a desktop matches the window
# to them. The icon keeps the program file's name.
set(application_id ${BLACKWHITE_APPLICATION_ID})
# Docks and taskbars show the entry's Name for the program's window: the program file's name, written
# as a name. What the program is goes beside it, for menus and software centres.
set(application_name "Blackwhite")
set(application_generic_name "Black-and-white converter")
set(application_summary "Turn a grayscale picture into pure black and white")
# Who makes it, for software centres: the package's maintainers, by the stand-in domain of the id.
set(developer_id org.example)
string(REGEX REPLACE " <.*" "" developer_name "${CPACK_PACKAGE_CONTACT}")
set(application_categories Graphics 2DGraphics RasterGraphics)
set(application_keywords "black and white" monochrome threshold grayscale picture)

# A desktop entry ends each value of a list with a semicolon; AppStream gives each an element.
list(JOIN application_categories ";" desktop_categories)
list(JOIN application_keywords ";" desktop_keywords)
string(APPEND desktop_categories ";")
string(APPEND desktop_keywords ";")
function(xml_elements variable element)
  list(TRANSFORM ARGN PREPEND "    <${element}>")
  list(TRANSFORM ARGN APPEND "</${element}>")
  list(JOIN ARGN "\n" elements)
  set(${variable} "${elements}" PARENT_SCOPE)
endfunction()
xml_elements(metainfo_categories category ${application_categories})
xml_elements(metainfo_keywords keyword ${application_keywords})

# The release's date is that of the changelog's latest entry, whose last line is " -- MAINTAINER  DATE".
set(changelog ${CMAKE_CURRENT_SOURCE_DIR}/changelog.in)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} signatures REGEX "^ -- .*  ")
if(NOT signatures)
  message(FATAL_ERROR "${changelog} has no ' -- MAINTAINER  DATE' line to take the release's date from")
endif()
list(GET signatures 0 latest)
string(REGEX REPLACE "^ -- .*  " "" date "${latest}")
execute_process(COMMAND date -u -d "${date}" +%F OUTPUT_VARIABLE release_date
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
if(failed)
  message(FATAL_ERROR "${changelog}: date(1) cannot read the latest entry's date '${date}'")
endif()

configure_file(blackwhite.desktop.in ${application_id}.desktop @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${application_id}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(blackwhite.metainfo.xml.in ${application_id}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${application_id}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
