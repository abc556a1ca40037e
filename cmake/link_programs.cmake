# Puts the executable into the game folder under each program name, as hard links (copies where
# the file system cannot link).
string(REPLACE "," ";" names "${NAMES}")
foreach(name ${names})
  file(REMOVE ${DIR}/${name})
  file(CREATE_LINK ${SOURCE} ${DIR}/${name} RESULT linked)
  if(NOT linked EQUAL 0)
    file(COPY_FILE ${SOURCE} ${DIR}/${name})
  endif()
endforeach()
