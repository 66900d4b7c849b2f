# cmake -DSOURCE=<file> -DTARGET=<file> -P copy_if_missing.cmake
# Makes a default database from its template only when there is none: a user's data is never replaced.
if(NOT EXISTS "${TARGET}")
  get_filename_component(folder "${TARGET}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${SOURCE}" "${TARGET}")
endif()
