object A: T
  Picture.Data = {0754
