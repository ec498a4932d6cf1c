/*
 * Builds the window that tells the user where to report a problem and what to write, with the
 * version line in a read-only field below. The copy button reads that field when clicked, so the
 * clipboard gets exactly what is shown. Text() returns the rich-text source of the upper label,
 * not the version line.
 */
#include "app/help/contact_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/base/app_info.h"
#include "app/help/runtime_versions.h"

namespace app {

ContactDialog::ContactDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ContactDialog"));
  setWindowTitle(tr("联系作者"));
  const QString address = ReportAddress().toHtmlEscaped();
  text_ = new QLabel(this);
  text_->setTextFormat(Qt::RichText);
  text_->setWordWrap(true);
  text_->setTextInteractionFlags(Qt::TextBrowserInteraction);
  text_->setOpenExternalLinks(true);
  // The address fills %2 twice, as the link's target and as its visible words. It is escaped
  // beforehand because it stands inside a quoted attribute as well as in the text.
  text_->setText(QStringLiteral("<p>%1<br><a href=\"%2\">%2</a></p><p>%3</p><ul><li>%4</li><li>%5</li><li>%6</li></ul>")
                     .arg(tr("发现问题或有建议，请在这里报告：").toHtmlEscaped(), address,
                          tr("报告里请写明：").toHtmlEscaped(),
                          tr("你做了什么（哪个菜单或按键），期望看到什么，实际看到什么；").toHtmlEscaped(),
                          tr("出错时的提示原文，以及歌词文件（或其中几行）和歌曲的格式；").toHtmlEscaped(),
                          tr("下面的版本信息。").toHtmlEscaped()));

  version_ = new QLineEdit(VersionLine(), this);
  version_->setObjectName(QStringLiteral("VersionLine"));
  version_->setReadOnly(true);
  // A line edit given a long text leaves its cursor at the end; moving it to 0 keeps the program
  // name and version in view when the field is narrow.
  version_->setCursorPosition(0);
  copy_ = new QPushButton(tr("复制(&C)"), this);
  copy_->setObjectName(QStringLiteral("CopyVersion"));
  connect(copy_, &QPushButton::clicked, this,
          [this] { QApplication::clipboard()->setText(version_->text()); });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* version_row = new QHBoxLayout;
  version_row->addWidget(version_, 1);
  version_row->addWidget(copy_);
  auto* column = new QVBoxLayout(this);
  column->addWidget(text_);
  column->addLayout(version_row);
  column->addWidget(buttons);
  // Wide enough for the whole version line in the field's own font, with the button beside it and
  // 60 pixels to spare for frames and spacing.
  setMinimumWidth(version_->fontMetrics().horizontalAdvance(version_->text()) + copy_->sizeHint().width() + 60);
}

QString ContactDialog::Text() const { return text_->text(); }

}  // namespace app
