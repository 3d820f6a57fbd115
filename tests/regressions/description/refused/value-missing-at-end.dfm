object A: T
  Caption =