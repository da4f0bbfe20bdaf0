#pragma once

// The program's command codes, carried by TEvent::command: the ones contexts
// and dialogs exchange and the ones the toolkit's own dialogs and controls
// post to themselves. The values are part of the program's contract between
// contexts and dialogs: never renumber them, and add new codes here so that
// no two mean different things.

namespace pelzo {

enum Command : int {
    cmNone = 0,
    cmQuit = 1,
    cmClose = 4,
    cmLeaveGame = 5,
    cmEndModal = 6,
    cmGameOver = 7,
    cmPrintScreen = 8,
    cmItemChosen = 10,
    cmNext = 11,
    cmPrevious = 12,
    cmHelp = 13,          // a help page (F1 on the main menu, F10 on the title)
    cmStart = 14,         // title: on to the main menu; main menu: start the game
    cmNameConfirmed = 15, // OK of the name dialog
    cmYes = 17,
    cmNo = 18,
    cmLineUp = 20, // menu line or selector: move up one line
    cmLineDown = 21,
    cmOptions = 27,  // main menu: the options dialog (F8)
    cmResults = 29,  // main menu: the results archive (F9)
    cmProfiles = 33, // main menu: the profile menu (F7)
    cmControl = 38,  // main menu: the control dialog (F6)
    cmPause = 41,
    // The profile menu, the results archive and its chart, the control
    // dialog and the mini browser: each sees only its own lines' and
    // buttons' codes while on top.
    cmDeviceHelp = 13,
    cmViewResults = 30,
    cmPrintResults = 31,
    cmDeleteResults = 32,
    cmLoadProfile = 34,
    cmStoreProfile = 35,
    cmSaveText = 35, // mini browser: save the shown text under a typed name
    cmProfileShortcut = 36,
    cmDeleteProfile = 37,
    cmTestDevice = 42,
    cmCopyText = 43,  // mini browser: the shown file to the clipboard
    cmPrintText = 44, // mini browser: print the shown text
    cmExportResults = 45,
    cmChartResults = 46,
    cmPrintChart = 47,
    // The picture chooser's folder buttons, and the exercise editors' button
    // that opens the chooser.
    cmChoosePicture = 200,
    cmFolderUp = 500,
    cmDesktopFolder = 501,
    cmDocumentsFolder = 502,
    cmPlacesList = 503,
    cmReach = 1000,
    cmWithdraw = 1001,
    cmArrangementDone = 1002,
    cmExerciseOver = 1004,
    cmNewList = 1007, // main menu: a new activity list
    cmEditList = 1008,
    cmDeleteList = 1009,
    // The editors of exercises and activity lists.
    cmTypeChosen = 15,        // OK of the exercise-type choice
    cmManageExercises = 1006, // list dialog: the exercise manager; exercise list: the editor
    cmSaveFile = 1010,        // an editor saves its file
    cmChooseExercise = 1011,  // exercise list: choose; list dialog: append the chosen line
    cmRemoveLine = 1012,
    cmMoveLineDown = 1017,
    cmMoveLineUp = 1018,
    cmAddExercise = 1019,
    // The exercise manager and the correspondence editor.
    cmNewObject = 1011,
    cmSaveCorrespondence = 1013,
    cmNewExercise = 1014,
    cmEditExercise = 1015,
    cmDeleteExercise = 1016,
    cmEditObject = 1019,
    cmConfirmObject = 1020,       // OK of the three-picture dialog
    cmChooseObjectPicture = 1021, // 1022 and 1023: the place and the second picture
    cmChoosePlacePicture = 1022,
    cmChooseSecondPicture = 1023,
};

} // namespace pelzo
