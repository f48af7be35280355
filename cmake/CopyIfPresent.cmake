# cmake -DFROM=file -DTO=file -P CopyIfPresent.cmake
if(EXISTS "${FROM}")
  file(COPY_FILE "${FROM}" "${TO}" ONLY_IF_DIFFERENT)
endif()
