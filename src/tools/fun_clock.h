// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/data_file.h"
#include "ui/child_form.h"

class QCloseEvent;
class QLabel;
class QPlainTextEdit;
class QTimer;

namespace tools {

// The personal clock: the user's age and time lived, recomputed every second from the
// name, birth date and birth time boxes, which live in record 28 between runs.
class FunClock : public ui::ChildForm {
  Q_OBJECT

 public:
  explicit FunClock(store::DataFile& dataFile);

  // One tick of Timer1: the age texts, the face and the caption.
  void Tick();

 protected:
  // Every close of the window saves the three boxes; the end of the program does not
  // close child windows, so it does not save them.
  void closeEvent(QCloseEvent* event) override;

 private:
  void Clear();
  void CloseByButton();
  void SaveEntries();
  void ShowCaption(const QString& caption);

  store::DataFile& m_dataFile;
  QPlainTextEdit* m_txtName = nullptr;
  QPlainTextEdit* m_txtDate = nullptr;
  QPlainTextEdit* m_txtTime = nullptr;
  QLabel* m_lblHowOld = nullptr;
  QLabel* m_lblToday = nullptr;
  QLabel* m_lblHour = nullptr;
  QLabel* m_lblMinutes = nullptr;
  QLabel* m_lblSeconds = nullptr;
  QLabel* m_picture2 = nullptr;
  QTimer* m_timer1 = nullptr;
  bool m_saveFailureShown = false;
};

}  // namespace tools
