# bin/setupmodule.dll, include/setupmodule/setupmodule.h, and the two class libraries in lib/ with
# their headers under include/.
install(TARGETS setupmodule LIBRARY DESTINATION bin)
install(FILES setupmodule/setupmodule.h DESTINATION include/setupmodule)
install(TARGETS corelib utillib ARCHIVE DESTINATION lib FILE_SET HEADERS DESTINATION include)
