// The options dialog's name pattern: how new files are named, with the name the first of them would get
// shown under the field as it is typed, so a pattern is seen before any file is written by it.
#include "options/frmoptions.h"

#include "batch/batchplan.h"
#include "convert/conversion.h"
#include "convert/outputnames.h"
#include "state/namepattern.h"
#include "state/sharedstate.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace brimvale
{

// Builds the pattern group in frm2: a labelled field, with a word-wrapped preview label beneath
// it. Every text change reruns txtNamePattern_Change, so the preview follows each keystroke.
QGroupBox* frmOptions::buildNamesSection()
{
    frmNames = new QGroupBox(tr("Names of new files"), frm2);
    frmNames->setObjectName(QStringLiteral("frmNames"));
    auto* column = new QVBoxLayout(frmNames);
    auto* row = new QHBoxLayout;
    lblNamePattern = new QLabel(tr("Name pattern:"), frmNames);
    lblNamePattern->setObjectName(QStringLiteral("lblNamePattern"));
    txtNamePattern = new QLineEdit(frmNames);
    txtNamePattern->setObjectName(QStringLiteral("txtNamePattern"));
    txtNamePattern->setPlaceholderText(tr("the usual names"));
    txtNamePattern->setAccessibleName(tr("Name pattern"));
    // The same help text serves as both the tooltip and the accessible description, so screen
    // readers get the token list too.
    const QString help = tr("Tokens: {name}, {ext}, {width}, {height}, {recipe}, {date:yyyy-MM-dd} (the "
                            "file's time), {taken:yyyy-MM-dd} (when the photo was taken), {n} or {n:3} (a "
                            "counter). A / makes a folder. Empty: the usual names.");
    txtNamePattern->setToolTip(help);
    txtNamePattern->setAccessibleDescription(help);
    lblNamePattern->setBuddy(txtNamePattern);
    row->addWidget(lblNamePattern);
    row->addWidget(txtNamePattern, 1);
    column->addLayout(row);
    lblNamePreview = new QLabel(frmNames);
    lblNamePreview->setObjectName(QStringLiteral("lblNamePreview"));
    lblNamePreview->setWordWrap(true);
    lblNamePreview->setAccessibleDescription(tr("name pattern preview"));
    column->addWidget(lblNamePreview);
    connect(txtNamePattern, &QLineEdit::textChanged, this, &frmOptions::txtNamePattern_Change);
    return frmNames;
}

// Remembers the picture the preview is built from, then refreshes the preview at once. An empty
// path in folder mode falls back to the folder's first planned name. If that also gives nothing,
// the preview uses a made-up camera photo.
void frmOptions::showNamePreviewFor(const QString& picturePath)
{
    m_namePreviewSource = picturePath;
    // Without a picture, a folder being worked on gives its first picture.
    if (m_namePreviewSource.isEmpty() && m_state.WorkMode == QLatin1String("folder") &&
        !m_state.FolderPath.isEmpty()) {
        const FolderPlan plan = PlanFolder(m_state.FolderPath);
        // An empty plan leaves the source empty, so the made-up photo is used instead.
        if (!plan.names.isEmpty())
            m_namePreviewSource = QDir(m_state.FolderPath).filePath(plan.names.front());
    }
    txtNamePattern_Change();
}

void frmOptions::txtNamePattern_Change()
{
    const QString pattern = txtNamePattern->text();
    // An empty problem text means the pattern is accepted. Any other text is shown in dark red in
    // place of a name. The colour is set on every call, so the label returns to the dialog's own
    // text colour once the pattern is fixed.
    const QString problem = NamePatternProblem(pattern);
    QPalette look = lblNamePreview->palette();
    look.setColor(QPalette::WindowText,
                  problem.isEmpty() ? palette().color(QPalette::WindowText) : QColor(176, 0, 0));
    lblNamePreview->setPalette(look);
    if (!problem.isEmpty()) {
        lblNamePreview->setText(tr("Not valid: %1").arg(problem));
        return;
    }
    // The validity check runs first, so an empty pattern is only reached when NamePatternProblem
    // accepts it.
    if (pattern.isEmpty()) {
        lblNamePreview->setText(tr("New files keep the usual names."));
        return;
    }
    // The settings are read from m_state, not from the dialog's controls.
    const ConversionSettings settings = ConversionSettingsFromState(m_state);
    NameFacts facts;
    QString suffix;
    // With a real picture, the name facts and the suffix come from that file.
    if (!m_namePreviewSource.isEmpty()) {
        facts = NameFactsOf(pattern, m_namePreviewSource, settings);
        suffix = FileSuffix(m_namePreviewSource);
    } else {
        // No picture to go by: a camera's first photo, taken now.
        facts.name = QStringLiteral("IMG_0001");
        facts.ext = suffix = QStringLiteral("jpg");
        facts.modified = facts.taken = QDateTime::currentDateTime();
        // The size facts are what TargetSizeFor makes of a 4000 by 3000 photo under the current
        // settings.
        facts.size = TargetSizeFor(4000, 3000, settings);
    }
    // A target format is passed only in image mode; in every other mode PatternedName gets an
    // empty format.
    const QString format = m_state.WorkMode == QLatin1String("image") ? m_state.TargetFormat : QString();
    lblNamePreview->setText(
        tr("First new file: %1")
            .arg(QDir::toNativeSeparators(PatternedName(pattern, facts, suffix, format))));
}

} // namespace brimvale
