/*
 * Builds the window that shows the program's name and version, description, licence and libraries
 * as one rich-text label beside an icon. The constructor does all the work, and the label keeps
 * the finished text, which Text() reads back. The words are fixed in the language current at
 * construction.
 */
#include "app/help/about_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/base/app_info.h"
#include "app/help/runtime_versions.h"
#include "app/base/window_icons.h"

namespace app {
namespace {

constexpr int kIconPixels = 64;

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutDialog"));
  setWindowTitle(tr("关于 Tarvelo"));
  auto* icon = new QLabel(this);
  icon->setPixmap(IconFor(WindowIcon::kNote).pixmap(kIconPixels, kIconPixels));
  icon->setAlignment(Qt::AlignTop);

  // Escaping has to come before the line breaks go in: the other way round, the added <br> would
  // be escaped too and show as text.
  QString versions = RuntimeVersions().toHtmlEscaped();
  versions.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
  text_ = new QLabel(this);
  text_->setTextFormat(Qt::RichText);
  text_->setTextInteractionFlags(Qt::TextBrowserInteraction);
  text_->setOpenExternalLinks(true);
  // One arg() call fills all five places in a single pass, so a percent sign and digit inside the
  // description or a library name is not taken for a place to fill.
  text_->setText(QStringLiteral("<h2>Tarvelo %1</h2><p>%2</p><p>%3</p><p>%4<br>%5</p>")
                     .arg(Version(), Description().toHtmlEscaped(),
                          tr("本程序是自由软件，依照 GNU 通用公共许可证第 3 版或更新版本 (%1) 发布，不提供任何担保。")
                              .arg(LicenceName())
                              .toHtmlEscaped(),
                          tr("运行环境：").toHtmlEscaped(), versions));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addWidget(icon);
  row->addWidget(text_, 1);
  auto* column = new QVBoxLayout(this);
  column->addLayout(row);
  column->addWidget(buttons);
}

QString AboutDialog::Text() const { return text_->text(); }

}  // namespace app
