# The files that the framework finds beside a program at run time: the illustration
# and the window icon (named after the program).
function(kestrava_copy_program_files target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different
            "${PROJECT_SOURCE_DIR}/resources/Wire in slot.tiff"
            "$<TARGET_FILE_DIR:${target}>/Wire in slot.tiff"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different
            "${PROJECT_SOURCE_DIR}/resources/kestrava.ico"
            "$<TARGET_FILE_DIR:${target}>/$<TARGET_FILE_BASE_NAME:${target}>.ico"
    VERBATIM)
endfunction()
