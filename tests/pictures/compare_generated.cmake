# Runs the generator into a fresh directory and compares what it writes with the stored pictures, byte
# for byte. Called with -DGENERATOR=<program> -DOUTPUT=<directory> -DSTORED=<directory>.
file(REMOVE_RECURSE "${OUTPUT}")
file(MAKE_DIRECTORY "${OUTPUT}")
execute_process(COMMAND "${GENERATOR}" "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "make_pictures failed: ${status}")
endif()
foreach(name source.bmp target.bmp)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUTPUT}/${name}" "${STORED}/${name}"
    RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${OUTPUT}/${name} differs from ${STORED}/${name}; if the change is meant, "
      "run make_pictures pictures/data and commit the new pictures")
  endif()
endforeach()
