# The files of every target, listed by hand: a name that is misspelt or missing on disk stops the
# configure, and a new file is one more line in its list. Paths are relative to the project root
# (the fuzz project in tests/fuzz prefixes them with it).

# ---- core (no Qt), one list per area ----
set(velorin_numbers_SOURCES
  src/numbers/Exception.h
  src/numbers/Normalizace.h
  src/numbers/PresneCasti.h
  src/numbers/uKomplex.cpp
  src/numbers/uKomplex.h
  src/numbers/uKomplex_Text.cpp
  src/numbers/uZlomky.cpp
  src/numbers/uZlomky.h
  src/numbers/uZlomky_Aritmetika.cpp
  src/numbers/uZlomky_CeleCislo.cpp
  src/numbers/uZlomky_DesetinnyText.cpp
  src/numbers/uZlomky_Realne.cpp
  src/numbers/uZlomky_Text.cpp
  src/numbers/uZlomky_Vnitrni.h
  src/numbers/Vzor.cpp
  src/numbers/Vzor.h
)
set(velorin_matrix_SOURCES
  src/matrix/BaleneRadky.cpp
  src/matrix/BaleneRadky.h
  src/matrix/Blok.cpp
  src/matrix/Blok.h
  src/matrix/HorniAHodnost.h
  src/matrix/Nahodne.cpp
  src/matrix/Nahodne.h
  src/matrix/PametRadku.cpp
  src/matrix/PametRadku.h
  src/matrix/PopisReseni.cpp
  src/matrix/PopisReseni.h
  src/matrix/Postup.cpp
  src/matrix/Postup.h
  src/matrix/RadkovyKrok.cpp
  src/matrix/RadkovyKrok.h
  src/matrix/Reseni.cpp
  src/matrix/Reseni.h
  src/matrix/uVelorin.cpp
  src/matrix/uVelorin.h
  src/matrix/uVelorin_Aritmetika.cpp
  src/matrix/uVelorin_DeterminantInverze.cpp
  src/matrix/uVelorin_Gauss.cpp
  src/matrix/uVelorin_Radky.cpp
  src/matrix/uVelorin_Upravy.cpp
  src/matrix/Velikost.cpp
  src/matrix/Velikost.h
)
# Windows-1250 at the file boundary and saving through a temporary file: shared by files and SYLK.
set(velorin_fileio_SOURCES
  src/files/io/Kodovani.cpp
  src/files/io/Kodovani.h
  src/files/io/NovySoubor.cpp
  src/files/io/NovySoubor.h
)
set(velorin_sylk_SOURCES
  src/export/FreeExcelSylk.cpp
  src/export/FreeExcelSylk.h
)
set(velorin_list_SOURCES
  src/export/ZapisList.cpp
  src/export/ZapisList.h
)
set(velorin_files_SOURCES
  src/files/HtmlTabulka.cpp
  src/files/HtmlTabulka.h
  src/files/PoleStredniku.h
  src/files/Schranka.h
  src/files/Schranka_Cteni.cpp
  src/files/Schranka_Zapis.cpp
  src/files/Soubory.h
  src/files/Soubory_Binarni.cpp
  src/files/Soubory_Textovy.cpp
  src/files/ZaznamZlomku.h
)

# ---- GUI library, by layer: each folder may include only the folders listed before it ----
set(velorin_gui_SOURCES
  src/shell/Chyby.cpp
  src/shell/Chyby.h
  src/shell/Dotazy.cpp
  src/shell/Dotazy.h
  src/shell/Obrazky.cpp
  src/shell/Obrazky.h
  src/shell/Ramec.h
  src/shell/SouborovyDialog.cpp
  src/shell/SouborovyDialog.h

  src/window/BehPrubehu.h
  src/window/CHILDWIN.cpp
  src/window/CHILDWIN.h
  src/window/CHILDWIN_Model.cpp
  src/window/CHILDWIN_Model.h
  src/window/CHILDWIN_Mrizka.cpp
  src/window/CHILDWIN_Mrizka.h
  src/window/Geometrie.h
  src/window/OknoReseni.cpp
  src/window/OknoReseni.h
  src/window/SloupceReseni.cpp
  src/window/SloupceReseni.h

  src/dialogs/DialogOperace.cpp
  src/dialogs/DialogOperace.h
  src/dialogs/uExport.cpp
  src/dialogs/uExport.h
  src/dialogs/uNasobeniK.cpp
  src/dialogs/uNasobeniK.h
  src/dialogs/uOperace.cpp
  src/dialogs/uOperace.h
  src/dialogs/uOperaceJedne.cpp
  src/dialogs/uOperaceJedne.h
  src/dialogs/uPridat.cpp
  src/dialogs/uPridat.h

  src/app/about.cpp
  src/app/about.h
  src/app/Aplikace.cpp
  src/app/Aplikace.h
  src/app/MAIN.cpp
  src/app/MAIN.h
  src/app/MAIN_Nastaveni.cpp
  src/app/MAIN_Nove.cpp
  src/app/MAIN_Nove.h
  src/app/MAIN_Okna.cpp
  src/app/MAIN_Prikazy.cpp
  src/app/MAIN_Schranka.cpp
  src/app/MAIN_Schranka.h
  src/app/MAIN_Soubory.cpp
  src/app/MAIN_Soubory.h
  src/app/MAIN_Upravy.cpp
  src/app/MAIN_Upravy.h
  src/app/MAIN_Zavirani.cpp
  src/app/Plocha.cpp
  src/app/Plocha.h
  src/app/PrekladQt.cpp
  src/app/PrekladQt.h
  src/app/PrikazyOperaci.cpp
  src/app/PrikazyOperaci.h
  src/app/PrikazyReseni.cpp
  src/app/PrikazyReseni.h

  # Pictures and icons, compiled in; the main window calls Q_INIT_RESOURCE so that the linker keeps them.
  src/app/resources/obrazky.qrc
)
set(velorin2_SOURCES
  src/app/main.cpp
)

# ---- tests: one GoogleTest program per core area, one Qt Test program per file ----
set(test_numbers_SOURCES
  tests/numbers/komplex_test.cpp
  tests/numbers/zlomek_test.cpp
  tests/numbers/zlomek_text_test.cpp
)
set(test_matrix_SOURCES
  tests/matrix/arithmetic_test.cpp
  tests/matrix/blok_test.cpp
  tests/matrix/determinant_inverse_test.cpp
  tests/matrix/elimination_test.cpp
  tests/matrix/pamet_radku_test.cpp
  tests/matrix/popis_reseni_test.cpp
  tests/matrix/random_fill_test.cpp
  tests/matrix/reference_test.cpp
  tests/matrix/reseni_test.cpp
  tests/matrix/row_kernel_test.cpp
  tests/matrix/rows_test.cpp
  tests/matrix/store_test.cpp
  tests/matrix/systems_test.cpp
)
set(test_files_SOURCES
  tests/files/binarni_soubor_test.cpp
  tests/files/kodovani_test.cpp
  tests/files/schranka_test.cpp
  tests/files/textovy_soubor_test.cpp
)
# Blocks through the outside programs users hand them to (pdflatex, a headless spreadsheet).
set(test_interop_SOURCES
  tests/files/latex_pdflatex_test.cpp
  tests/files/libreoffice_test.cpp
)
set(test_export_SOURCES
  tests/export/free_excel_sylk_test.cpp
  tests/export/zapis_list_test.cpp
)
set(test_identita_SOURCES
  tests/identita/identita_test.cpp
)
set(velorin_QT_TESTS
  tests/app/tst_about.cpp
  tests/app/tst_mainform.cpp
  tests/app/tst_nove.cpp
  tests/app/tst_obrazky_akci.cpp
  tests/app/tst_reseni.cpp
  tests/app/tst_schranka.cpp
  tests/app/tst_soubory.cpp
  tests/app/tst_upravy.cpp
  tests/app/tst_zavirani.cpp
  tests/dialogs/tst_export.cpp
  tests/dialogs/tst_nasobeni_k.cpp
  tests/dialogs/tst_operace_dvou.cpp
  tests/dialogs/tst_operace_jedne.cpp
  tests/dialogs/tst_operace_prubeh.cpp
  tests/dialogs/tst_pridat.cpp
  tests/dialogs/tst_prikazy_operaci.cpp
  tests/shell/tst_dotazy.cpp
  tests/shell/tst_obrazky.cpp
  tests/soak/tst_soak.cpp
  tests/window/tst_childwin.cpp
)

# ---- benchmarks: bench_* link the core, benchgui_* the GUI ----
set(velorin_BENCHMARKS_CORE
  bench/bench_files.cpp
  bench/bench_matrix.cpp
  bench/bench_numbers.cpp
  bench/bench_srovnani.cpp
)
set(velorin_BENCHMARKS_GUI
  bench/benchgui_window.cpp
)

# The whole core in one list, for a build that compiles it in one piece (the fuzz project).
set(velorin_core_SOURCES ${velorin_numbers_SOURCES} ${velorin_matrix_SOURCES} ${velorin_fileio_SOURCES}
    ${velorin_sylk_SOURCES} ${velorin_list_SOURCES} ${velorin_files_SOURCES})
