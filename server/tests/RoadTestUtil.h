#pragma once

// A stand-in batch renderer for tests and benchmarks: a shell script that
// takes the renderer's six arguments, writes a small PDF to the output path
// and spools a copy with its sidecar, as the real renderer does. A job whose
// file contains "render-fails" makes it fail like the real one.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace orvo::server::test {

inline bool writeStandInRenderer(const QString &path, const QByteArray &sleepSeconds = QByteArray())
{
    QByteArray script = "#!/bin/sh\n"
                        "job=\"$2\"; out=\"$4\"; spool=\"$6\"\n";
    if (!sleepSeconds.isEmpty())
        script += "sleep " + sleepSeconds + "\n";
    script += "if grep -q render-fails \"$job\"; then\n"
              "  echo 'Automation job =' \"$job\" >&2\n"
              "  echo 'Error: could not read automation job template.' >&2\n"
              "  printf 'partial' > \"$out\"\n"
              "  exit 255\n"
              "fi\n"
              "printf '%%PDF-1.4\\n%%%%EOF\\n' > \"$out\"\n"
              "name=$(basename \"$out\")\n"
              "cp \"$out\" \"$spool/.$name\" && mv \"$spool/.$name\" \"$spool/$name\"\n"
              "size=$(wc -c < \"$spool/$name\")\n"
              "printf '{\"format\":\"ORVO_FILE_PRINT_JOB\",\"schemaVersion\":\"1.0\",\"jobId\":\"%s\","
              "\"backendId\":\"com.orvo.print.file\",\"printerId\":\"file-spool\",\"sourcePath\":\"%s\","
              "\"payloadReady\":true,\"payloadPath\":\"%s\",\"payloadFileName\":\"%s\",\"payloadSizeBytes\":%s,"
              "\"outputPath\":\"%s\",\"options\":{\"outputRoute\":\"orvo-rip\",\"printer\":\"P1\"}}' "
              "\"${name%.pdf}\" \"$out\" \"$spool/$name\" \"$name\" \"$size\" \"$spool/$name\" "
              "> \"$spool/.$name.job.json.tmp\"\n"
              "mv \"$spool/.$name.job.json.tmp\" \"$spool/$name.job.json\"\n"
              "echo \"Spooled output = $spool/$name\" >&2\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(script) != script.size())
        return false;
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace orvo::server::test
