; A first installation through setupmodule.dll from a real installer engine.
;
; Run it in a folder that has the record files in media\ (see sample_records.cpp). It installs them
; into installed\, personalised, and exits with 0; or with 1 when the library refuses.

Unicode false
Name "Sample"
OutFile "${OUTPUT}"
RequestExecutionLevel user
SilentInstall silent

!include LogicLib.nsh

; "?c" is the library's convention: the caller removes the arguments.
!macro Set id text
  System::Call 'setupmodule::SocieteSet(i ${id}, t "${text}") v ?c'
!macroend

!macro Require call
  System::Call 'setupmodule::${call} i .r0 ?c'
  ${If} $0 != 1
    SetErrorLevel 1
    Goto done
  ${EndIf}
!macroend

Section
  GetFullPathName $R0 "media"
  GetFullPathName $INSTDIR "."
  StrCpy $INSTDIR "$INSTDIR\installed"

  ; The store lives in the library, so it stays loaded from the first call to the last.
  InitPluginsDir
  File "/oname=$PLUGINSDIR\setupmodule.dll" "${DLL}"
  System::Call 'kernel32::LoadLibrary(t "$PLUGINSDIR\setupmodule.dll") p .R9'

  !insertmacro Require 'PersoAlloc(t "$R0\product.rec", t "$R0\company.rec", t "$R0\contact.rec", *i .r1)'
  !insertmacro Require 'VerifSIRETPERSO(t "12345678200010")'
  !insertmacro Set 1000 "Crêperie du Marché"
  !insertmacro Set 1006 "12345678200010"
  !insertmacro Set 4202 "Lefèvre"

  CreateDirectory $INSTDIR
  CopyFiles /SILENT "$R0\*.rec" $INSTDIR
  !insertmacro Require 'PersoMajAlloc(t "$INSTDIR\product.rec", t "$INSTDIR\company.rec", t "$INSTDIR\contact.rec", t "", p 0, p 0)'
  !insertmacro Require 'PersoClose()'

done:
  System::Call 'setupmodule::PersoFree() v ?c'
  System::Call 'kernel32::FreeLibrary(p R9)'
SectionEnd
