// What stands at a path, judged where the system takes it (kit/filekind.h): links
// followed as the system follows them, each ".." after the folder in front of it is
// resolved, and opening for reading that never waits on a FIFO.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "kit/filekind.h"
#include "support/notafile.h"
#include "support/testmain.h"

namespace {

bool link(const QString& text, const QString& at) {
    return ::symlink(QFile::encodeName(text).constData(), QFile::encodeName(at).constData()) == 0;
}
bool fifo(const QString& at) {
    return ::mkfifo(QFile::encodeName(at).constData(), 0600) == 0;
}
bool write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace

class TestFileKind : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The test folder as the system names it (no link in it).
    QString real_;

    QString file(const QString& name) const { return real_ + QLatin1Char('/') + name; }

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        real_ = QFileInfo(dir_.path()).canonicalFilePath();
        QVERIFY(!real_.isEmpty());
    }
    void init() {
        QDir(real_).removeRecursively();
        QVERIFY(QDir().mkpath(real_));
    }

    void nothingThere() {
        const kit::FileAt at = kit::fileAt(file("new.txt"));
        QCOMPARE(at.path, file("new.txt"));
        QVERIFY(at.why.isEmpty());
        QVERIFY(!at.exists);
        // A folder that is missing: nothing to judge, the path as given.
        const kit::FileAt deeper = kit::fileAt(file("missing/new.txt"));
        QCOMPARE(deeper.path, file("missing/new.txt"));
        QVERIFY(deeper.why.isEmpty());
        QVERIFY(!deeper.exists);
    }

    void kinds_data() { kelvaratest::addNotAFileRows(); }
    void kinds() {
        QFETCH(QString, kind);
        const QString path = file("place");
        QVERIFY(kelvaratest::placeNotAFile(path, kind));
        QCOMPARE(kit::whyNotARegularFile(path), kelvaratest::notAFileReason(path, kind));
        QFile f;
        QString why;
        {
            kelvaratest::FifoWatchdog watchdog({path, path + ".target"}, 5);
            QCOMPARE(kit::openRegularFile(f, path, &why), kit::Opened::NotAFile);
            QVERIFY2(!watchdog.fired(), "the open blocked on a FIFO");
        }
        QCOMPARE(why, kelvaratest::notAFileReason(path, kind));
        QVERIFY(!f.isOpen());
        kelvaratest::removeAnything(path);
    }

    // As dotfile managers lay links out: P -> sub/../x, sub -> other/deep. The system
    // takes P to other/x; read without it, the link's text names the x beside P.
    void aLinkThroughALinkedFolder() {
        QVERIFY(QDir().mkpath(file("other/deep")));
        QVERIFY(link("other/deep", file("sub")));
        QVERIFY(link("sub/../x", file("P.rtf")));
        QVERIFY(write(file("x"), "unrelated"));
        // other/x a FIFO: no file, whatever x is.
        QVERIFY(fifo(file("other/x")));
        kit::FileAt at = kit::fileAt(file("P.rtf"));
        QCOMPARE(at.path, file("other/x"));
        QCOMPARE(at.why, QString("it is not a regular file"));
        QFile f;
        {
            kelvaratest::FifoWatchdog watchdog({file("other/x")}, 5);
            QCOMPARE(kit::openRegularFile(f, file("P.rtf")), kit::Opened::NotAFile);
            QVERIFY2(!watchdog.fired(), "the open blocked on a FIFO");
        }
        // other/x a regular file: that file, read and named.
        QVERIFY(QFile::remove(file("other/x")));
        QVERIFY(write(file("other/x"), "linked"));
        at = kit::fileAt(file("P.rtf"));
        QCOMPARE(at.path, file("other/x"));
        QVERIFY(at.why.isEmpty());
        QVERIFY(at.exists);
        QCOMPARE(kit::openRegularFile(f, file("P.rtf")), kit::Opened::File);
        QCOMPARE(f.readAll(), QByteArray("linked"));
        f.close();
        // other/x missing: a link to nothing, named where the system looked.
        QVERIFY(QFile::remove(file("other/x")));
        QCOMPARE(kit::whyNotARegularFile(file("P.rtf")),
                 QStringLiteral("it is a link to \"%1\", which does not exist")
                     .arg(QDir::toNativeSeparators(file("other/x"))));
        QCOMPARE(kit::openRegularFile(f, file("P.rtf")), kit::Opened::NotAFile);
    }

    // Relative links are taken from the folder that holds them, through further links
    // and linked folders; the file at the end is the one named.
    void linksToAFile() {
        QVERIFY(QDir().mkpath(file("kept")));
        QVERIFY(write(file("kept/report.txt"), "kept"));
        QVERIFY(link("report.txt", file("kept/latest")));
        QVERIFY(link("kept", file("shelf")));
        QVERIFY(link("shelf/latest", file("chosen")));
        const kit::FileAt at = kit::fileAt(file("chosen"));
        QCOMPARE(at.path, file("kept/report.txt"));
        QVERIFY(at.why.isEmpty());
        QVERIFY(at.exists);
        // A path whose own folder is a linked one, with a ".." in it.
        QCOMPARE(kit::fileAt(file("shelf/../kept/latest")).path, file("kept/report.txt"));
        QFile f;
        QCOMPARE(kit::openRegularFile(f, file("chosen")), kit::Opened::File);
        QCOMPARE(f.readAll(), QByteArray("kept"));
    }

    void linksThatLeadNowhere() {
        // A link into a folder that is missing, and a ".." after it: the system goes no
        // further than the missing folder.
        QVERIFY(link("missing/x", file("a")));
        QCOMPARE(kit::whyNotARegularFile(file("a")),
                 QStringLiteral("it is a link to \"%1\", which does not exist")
                     .arg(QDir::toNativeSeparators(file("missing/x"))));
        QVERIFY(link("missing/../x", file("b")));
        QVERIFY(write(file("x"), "not reached"));
        QCOMPARE(kit::whyNotARegularFile(file("b")),
                 QStringLiteral("it is a link to \"%1\", which does not exist")
                     .arg(QDir::toNativeSeparators(file("missing/../x"))));
        // A link through a folder link that loops.
        QVERIFY(link("loop", file("loop")));
        QVERIFY(link("loop/x", file("c")));
        QCOMPARE(kit::whyNotARegularFile(file("c")),
                 QString("it is a link that leads round in a loop"));
        // A chain longer than the system follows counts as a loop.
        QVERIFY(write(file("end"), "end"));
        QString previous = "end";
        for (int i = 0; i < 41; ++i) {
            const QString name = QStringLiteral("hop%1").arg(i);
            QVERIFY(link(previous, file(name)));
            previous = name;
        }
        QVERIFY(kit::whyNotARegularFile(file("hop39")).isEmpty());
        QCOMPARE(kit::whyNotARegularFile(file("hop40")),
                 QString("it is a link that leads round in a loop"));
    }

    void openingWhatIsMissingOrUnreadable() {
        QFile f;
        QString why = "x";
        QCOMPARE(kit::openRegularFile(f, file("none"), &why), kit::Opened::Nothing);
        QVERIFY(why.isEmpty());
        QVERIFY(write(file("secret"), "secret"));
        QVERIFY(QFile::setPermissions(file("secret"), QFileDevice::Permissions()));
        QFile probe(file("secret"));
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this user reads every file");
        QCOMPARE(kit::openRegularFile(f, file("secret"), &why), kit::Opened::Unreadable);
        QCOMPARE(why, QString("it cannot be read"));
    }
};

KELVARA_TEST_MAIN(TestFileKind)
#include "tst_filekind.moc"
