#!/usr/libexec/platform-python -Estt
# dnf_install: puts a list of installations and removals into one dnf transaction
# and either only solves it and prints the package changes, or performs it.
#
# Written out and run by Tavix Installer; not meant to be run by hand. The
# installer reads the solve result and the exit status:
#   0  success (also when there was nothing to do)
#   1  any other failure, a lock that was not obtained included
#   2  no repository is enabled
# Progress goes to standard output, errors to standard error; debug messages and
# stack traces stay off the console unless -v is given.

from __future__ import print_function

import logging
import optparse
import os
import sys
import time
import traceback

import dnf
import dnf.callback
import dnf.exceptions
import dnf.i18n
import dnf.lock
import dnf.logging
import dnf.transaction
import libdnf.transaction

LOCK_PAUSE = 3
LOCK_RETRIES = 1200
PROGRESS_PERIOD = 15
SCRIPTLET_LINE = "rpm scriptlet: %s"
NO_REPOS_TEXT = "There are no enabled Yum repositories, installation is not possible."

logger = logging.getLogger("tavix_installer")
details = logger.getChild("details")


class NoEnabledRepos(Exception):
    pass


class WrapperError(Exception):
    """A failure already explained by its message; no stack trace is kept."""


class Request(object):
    """One -i or -r argument: name[:arch][=[epoch:]version[-release]]."""

    def __init__(self, text):
        self.text = text
        name_arch, _, evr = text.partition("=")
        name, _, arch = name_arch.partition(":")
        epoch = None
        if ":" in evr:
            epoch, evr = evr.split(":", 1)
        version, _, release = evr.partition("-")
        self.name = name or None
        self.arch = arch or None
        self.version = version or None
        self.release = release or None
        self.epoch = None
        if epoch:
            try:
                self.epoch = int(epoch)
            except ValueError:
                raise WrapperError("Invalid epoch in the package argument '%s'" % text)
        if not self.name:
            raise WrapperError("No package name in the package argument '%s'" % text)

    def spec(self):
        """The form in which dnf takes a package: name[-[epoch:]version[-release]][.arch]."""
        text = self.name
        if self.version:
            text += "-"
            if self.epoch is not None:
                text += "%d:" % self.epoch
            text += self.version
            if self.release:
                text += "-" + self.release
        if self.arch:
            text += "." + self.arch
        return text

    def fields(self):
        """The query filter that selects the packages the request names."""
        result = {"name": self.name}
        for key in ("arch", "epoch", "version", "release"):
            value = getattr(self, key)
            if value is not None:
                result[key] = value
        return result

    def __str__(self):
        return " ".join("%s=%s" % (key, value) for key, value in sorted(self.fields().items()))


def logged_callback(method):
    """A failure inside a callback of dnf would be reported far from its cause."""

    def wrapper(self, *args):
        try:
            return method(self, *args)
        except Exception:
            for line in traceback.format_exc().splitlines():
                logger.error(line)
            logger.error("in %s.%s(%s)", type(self).__name__, method.__name__, ", ".join(repr(a) for a in args))
            raise

    wrapper.__name__ = method.__name__
    return wrapper


class RateLimit(object):
    """Long unattended upgrades must keep the installer's log short."""

    def __init__(self):
        self.last = None

    def due(self):
        now = time.time()
        if self.last is not None and now - self.last < PROGRESS_PERIOD:
            return False
        self.last = now
        return True


def duration_text(seconds):
    if seconds <= 1:
        return ""
    seconds = int(seconds)
    return "%d:%02d:%02d " % (seconds // 3600, seconds // 60 % 60, seconds % 60)


STATUS_TEXTS = {
    dnf.callback.STATUS_OK: "",
    dnf.callback.STATUS_FAILED: "FAILED",
    dnf.callback.STATUS_ALREADY_EXISTS: "SKIPPED - already exists",
    dnf.callback.STATUS_MIRROR: "MIRROR FAILED - try next one",
    dnf.callback.STATUS_DRPM: "Delta RPM",
}


class DownloadProgress(dnf.callback.DownloadProgress):
    def __init__(self):
        super(DownloadProgress, self).__init__()
        self.reset(0, None)

    def reset(self, files, size):
        self.files = files
        self.size = size
        self.files_done = 0
        self.bytes = {}
        self.started = {}
        self.failed_bytes = 0
        self.limit = RateLimit()

    def total_text(self):
        return "unknown " if self.size is None else "%d" % self.size

    def bytes_done(self):
        return int(sum(self.bytes.values()) - self.failed_bytes)

    @logged_callback
    def start(self, total_files, total_size, total_drpms=0):
        self.reset(total_files, total_size if total_size else None)
        logger.info("Start downloading %s files of %s size and %s delta RPMs", total_files,
                    total_size if total_size else "unknown", total_drpms)

    @logged_callback
    def progress(self, payload, done):
        key = str(payload)
        self.started.setdefault(key, time.time())
        self.bytes[key] = int(done)
        if self.limit.due():
            logger.info("Downloading %15s %d/%d [total %d/%sB %d/%d files]", key, done, payload.download_size or 0,
                        self.bytes_done(), self.total_text(), self.files_done, self.files)

    @logged_callback
    def end(self, payload, status, msg):
        key = str(payload)
        status_text = STATUS_TEXTS.get(status, "(status code %s)" % status)
        file_bytes = self.bytes.get(key, 0)
        if status in (dnf.callback.STATUS_OK, dnf.callback.STATUS_ALREADY_EXISTS):
            self.files_done += 1
        elif status == dnf.callback.STATUS_FAILED:
            self.failed_bytes += file_bytes
        started = self.started.pop(key, None)
        took = duration_text(time.time() - started) if started is not None else ""
        logger.info("Download %15s %s %s %sB %s[total %s/%sB %s/%s files]", key, status_text, msg or "", file_bytes,
                    took, self.bytes_done(), self.total_text(), self.files_done, self.files)
        if status == dnf.callback.STATUS_FAILED:
            logger.error("Download %s %s: %s", key, status_text, msg)
        elif status == dnf.callback.STATUS_MIRROR:
            logger.warning("Download %s %s: %s", key, status_text, msg)


def action_name(action):
    name = dnf.transaction.ACTIONS.get(action)
    if name:
        return name
    if action == dnf.transaction.TRANS_POST:
        return "Post transaction"
    return "action(%s)" % action


class TransactionProgress(dnf.callback.TransactionProgress):
    def __init__(self):
        super(TransactionProgress, self).__init__()
        self.current = None
        self.partial = RateLimit()
        self.last_partial = None
        self.post = RateLimit()

    @logged_callback
    def progress(self, package, action, ti_done, ti_total, ts_done, ts_total):
        name = action_name(action)
        if action == dnf.transaction.TRANS_POST:
            if self.post.due():
                logger.info("%s...", name)
            return
        key = (str(package), action)
        starting = ti_done == 0 or (action == dnf.transaction.TRANS_PREPARATION and ti_done == 1)
        done = ti_total is not None and ti_done is not None and ti_done >= ti_total
        if self.current is not None and self.current != key:
            logger.warning("internal inconsistency progress(%s, %s, %r, %r, %r, %r)", package, action, ti_done,
                           ti_total, ts_done, ts_total)
            self.current = None
        if done:
            logger.info("%s: %20s [%s/%s] Done", name, package, ts_done, ts_total)
            self.current = None
        elif starting or self.current is None:
            logger.info("%s: %20s [%s/%s]...", name, package, ts_done, ts_total)
            self.current = key
            self.partial = RateLimit()
            self.partial.due()
            self.last_partial = None
        else:
            line = "%s: %20s %s/%sB [%s/%s]..." % (name, package, ti_done, ti_total, ts_done, ts_total)
            if line != self.last_partial and self.partial.due():
                logger.info("%s", line)
                self.last_partial = line


class RpmLog(dnf.callback.TransactionProgress):
    def __init__(self):
        super(RpmLog, self).__init__()
        self.rpm_logger = logging.getLogger("dnf.rpm")

    @logged_callback
    def scriptout(self, msgs):
        for line in dnf.i18n.ucd(msgs or "").splitlines():
            self.rpm_logger.info(SCRIPTLET_LINE, line)

    @logged_callback
    def filelog(self, package, action):
        self.rpm_logger.debug("%s: %s", dnf.transaction.FILE_ACTIONS.get(action, action_name(action)), package)

    @logged_callback
    def error(self, message):
        self.rpm_logger.error("%s", message)


class RpmdbLock(dnf.lock.ProcessLock):
    """The RPM database lock, the last of dnf's locks in every scenario, so that a
    concurrent clean-up cannot remove metadata or downloaded packages under it.
    dnf's own transaction takes and removes the same lock file, so it may be gone
    by the end; another process may have taken it by then."""

    def __init__(self, persistdir):
        super(RpmdbLock, self).__init__(os.path.join(persistdir, "rpmdb_lock.pid"), "RPMDB", False)

    def __exit__(self, *exc_args):
        if self.count == 1 and not os.path.exists(self.target):
            self._unlock_thread()
            return
        super(RpmdbLock, self).__exit__(*exc_args)


class UsageParser(optparse.OptionParser):
    # optparse's own usage errors exit with 2, which tells the installer that no
    # repository is enabled.
    def error(self, msg):
        self.print_usage(sys.stderr)
        sys.stderr.write("%s: error: %s\n" % (self.get_prog_name(), msg))
        sys.exit(1)


def parse_command_line(argv):
    parser = UsageParser(description="%prog: Install/remove several packages in one transaction")
    parser.add_option("-i", "--install", action="append", default=[], metavar="PACKAGE",
                      help="package to install or upgrade: name[:arch][=[epoch:]version[-release]]")
    parser.add_option("-r", "--remove", action="append", default=[], metavar="PACKAGE", help="package to remove")
    parser.add_option("-e", "--enablerepo", action="append", default=[], metavar="REPO",
                      help="enable this repository and do not skip it when unavailable")
    parser.add_option("-s", "--solve", action="store_const", const="solve", dest="mode",
                      help="solve the transaction and print the package changes")
    parser.add_option("-p", "--perform", action="store_const", const="perform", dest="mode",
                      help="perform the transaction")
    parser.add_option("--exit-on-lock", action="store_true", default=False,
                      help="fail at once when the package manager is locked")
    parser.add_option("-t", "--tries", type="int", default=3, help="tries of the download steps [%default]")
    parser.add_option("-o", "--output", metavar="FILE", help="write the solve result to this file")
    parser.add_option("-l", "--logfile", metavar="FILE", help="file for details when not verbose")
    parser.add_option("-v", "--verbose", action="store_true", default=False, help="debug output on the console")
    options, args = parser.parse_args(argv)
    if args:
        parser.error("unexpected arguments: %s" % " ".join(args))
    if options.tries < 1:
        parser.error("--tries must be at least 1")
    return options


def setup_logging(options):
    try:
        sys.stdout.reconfigure(line_buffering=True)
    except AttributeError:
        sys.stdout = os.fdopen(sys.stdout.fileno(), "w", 1)

    class Only(object):
        def __init__(self, info):
            self.info = info

        def filter(self, record):
            return (record.levelno == logging.INFO) == self.info

    bare = logging.Formatter("%(message)s")
    for stream, info in ((sys.stdout, True), (sys.stderr, False)):
        handler = logging.StreamHandler(stream)
        handler.addFilter(Only(info))
        handler.setFormatter(bare)
        logger.addHandler(handler)
    logger.setLevel(logging.DEBUG if options.verbose else logging.INFO)

    if options.verbose:
        return
    details.propagate = False
    if options.logfile:
        handler = logging.FileHandler(options.logfile, "a")
        formatter = logging.Formatter("[%(asctime)s] %(levelname)s %(name)s: %(message)s")
        formatter.default_msec_format = "%s.%03d000"
        handler.setFormatter(formatter)
        handler.setLevel(logging.INFO)
        details.addHandler(handler)
    else:
        details.addHandler(logging.NullHandler())


def check_requests(installs, removals):
    # dnf would take such a pair as nothing to do, and the caller would see a
    # success although none of its packages were installed.
    wanted = set(request.name for request in installs)
    for request in removals:
        if request.name in wanted:
            raise WrapperError("Package %s is requested for both installation and removal" % request.name)


def create_base(options):
    base = dnf.Base()
    conf = base.conf
    conf.read()
    conf.substitutions.update_from_etc("/")
    if conf.substitutions.get("releasever") is None:
        # A host without a release package: dnf cannot hand an unset value on.
        conf.substitutions.pop("releasever", None)
    conf.assumeyes = True
    conf.install_weak_deps = False
    conf.exit_on_lock = options.exit_on_lock
    # dnf's usual log files; on the console only its standard-error handler speaks,
    # and only of what went wrong: the configuration check takes whatever reaches
    # standard error for a warning to the operator.
    base._logging._setup_from_dnf_conf(conf)
    base._logging.stdout_handler.setLevel(dnf.logging.SUPERCRITICAL)
    base._logging.stderr_handler.setLevel(dnf.logging.ALL if options.verbose else dnf.logging.WARNING)
    # What the packages' scriptlets print belongs with the progress of the transaction.
    scriptlets = logging.StreamHandler(sys.stdout)
    scriptlets.addFilter(lambda record: record.levelno == logging.INFO and record.msg == SCRIPTLET_LINE)
    scriptlets.setFormatter(logging.Formatter("%(message)s"))
    logging.getLogger("dnf.rpm").addHandler(scriptlets)
    dnf.lock.logger = logger
    return base


def initialise(base, options, progress):
    if any(os.path.exists(os.path.join(path, "amazon-id.py")) for path in base.conf.pluginpath):
        base.init_plugins(disabled_glob=["*"], enable_plugins=["amazon-id"])
    else:
        base.conf.plugins = False
        base.init_plugins()
    base.pre_configure_plugins()
    base.read_all_repos()
    for repo in base.repos.iter_enabled():
        repo.skip_if_unavailable = True
    for repo_id in options.enablerepo:
        repo = base.repos.get(repo_id)
        if repo is None:
            raise WrapperError("Repository %s is not configured" % repo_id)
        repo.enable()
        repo.skip_if_unavailable = False
    if not list(base.repos.iter_enabled()):
        raise NoEnabledRepos()
    base.configure_plugins()
    for repo in base.repos.all():
        repo.set_progress_bar(progress)
    base.fill_sack(load_system_repo=True, load_available_repos=True)


def add_requests(base, installs, removals):
    """Adds the requests in command-line order; whether any changed the transaction."""
    changed = False
    for request in installs:
        try:
            upgrades = base.sack.query().upgrades().filter(**request.fields())
            if upgrades:
                changed = base.upgrade(request.spec()) > 0 or changed
            else:
                changed = base.install(request.spec()) > 0 or changed
        except Exception:
            logger.error("Failed to install %s:", request)
            raise
    for request in removals:
        try:
            changed = base.remove(request.spec()) > 0 or changed
        except dnf.exceptions.PackagesNotInstalledError as e:
            logger.warning('ignore remove for not installed package "%s": %s', request.spec(), e)
        except Exception:
            logger.error("Failed to remove %s:", request)
            raise
    return changed


def retried(tries, first_message, step):
    for attempt in range(1, tries + 1):
        try:
            return step()
        except (dnf.exceptions.RepoError, dnf.exceptions.DownloadError) as e:
            if attempt == tries:
                logger.error("Number of retries is exceeded.")
                raise
            logger.warning(first_message, e)
            details.info("try %d of %d failed", attempt, tries, exc_info=True)


def solve(base, options, installs, removals):
    def add():
        base.reset(goal=True)
        return add_requests(base, installs, removals)

    retried(options.tries, "Error while downloading packages metainfo: %s. Trying again.", add)
    base.resolve(allow_erasing=True)
    kinds = ((libdnf.transaction.TransactionItemAction_INSTALL, "+"),
             (libdnf.transaction.TransactionItemAction_UPGRADE, "+"),
             (libdnf.transaction.TransactionItemAction_REMOVE, "-"))
    lines = []
    for action, mark in kinds:
        for item in base.transaction:
            if item.action == action:
                pkg = item.pkg
                lines.append("%s %s:%s=%s:%s-%s\n" % (mark, pkg.name, pkg.arch, pkg.epoch or 0, pkg.version,
                                                      pkg.release))
    if options.output:
        with open(options.output, "w") as out:
            out.writelines(lines)
    else:
        sys.stdout.writelines(lines)
        sys.stdout.flush()


def perform(base, options, installs, removals, progress):
    def prepare():
        base.reset(goal=True)
        if not add_requests(base, installs, removals):
            return False
        base.resolve(allow_erasing=True)
        if not base.transaction:
            return False
        base.download_packages(list(base.transaction.install_set), progress)
        return True

    if not retried(options.tries, "Error while preparing to install packages: %s. Trying again.", prepare):
        logger.info("Nothing to do.")
        return
    base.do_transaction(display=[TransactionProgress(), RpmLog()])
    for item in base.transaction:
        if item.state == libdnf.transaction.TransactionItemState_ERROR:
            raise WrapperError("Transaction failed")


def run_locked(base, options, work):
    lock = RpmdbLock(base.conf.persistdir)
    for attempt in range(LOCK_RETRIES + 1):
        try:
            lock.__enter__()
        except dnf.exceptions.ProcessLockError as e:
            logger.warning("%s", e)
            if options.exit_on_lock or attempt == LOCK_RETRIES:
                raise WrapperError("Could not obtain the lock of the RPM database")
            time.sleep(LOCK_PAUSE)
            continue
        try:
            return work()
        finally:
            lock.__exit__(None, None, None)


def main(argv):
    options = parse_command_line(argv)
    setup_logging(options)
    try:
        installs = [Request(text) for text in options.install]
        removals = [Request(text) for text in options.remove]
        check_requests(installs, removals)
        base = create_base(options)
        progress = DownloadProgress()

        def work():
            initialise(base, options, progress)
            if options.mode == "solve":
                solve(base, options, installs, removals)
            elif options.mode == "perform":
                perform(base, options, installs, removals, progress)

        with base:
            run_locked(base, options, work)
        return 0
    except NoEnabledRepos:
        sys.stderr.write(NO_REPOS_TEXT + "\n")
        return 2
    except Exception as e:
        for line in ("%s: %s" % (type(e).__name__, e)).splitlines():
            logger.error(line)
        if not isinstance(e, (WrapperError, dnf.exceptions.DepsolveError)):
            details.error("dnf_install failed", exc_info=True)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
